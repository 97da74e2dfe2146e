#pragma once
// The kinds of ad; the numbers are fixed.

namespace nuvo {

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, OpenAd = 3 };

}  // namespace nuvo
