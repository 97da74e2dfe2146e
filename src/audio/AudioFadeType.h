#pragma once

namespace nuvo {

// A fade's direction. Kept for the audio managers' callers; no operation of the managers takes it.
enum class AudioFadeType { In = 0, Out = 1, None = 2 };

}  // namespace nuvo
