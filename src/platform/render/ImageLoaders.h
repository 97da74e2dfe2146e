#pragma once
// Pictures as resources: Texture and Sprite come from a resource path's ".png" in the built asset
// folder. A sprite covers the whole image with 100 pixels per unit and its pivot at the centre, unless
// a sidecar "<path>.sprite.json" beside the PNG says otherwise:
//   {"ppu": 100, "pivot": [0.5, 0.0], "border": [left, bottom, right, top]}
// every key optional; ppu > 0; pivot normalised, y up; border in pixels, nine-slice insets that must fit
// inside the image. A sidecar that is unreadable, has another key or a bad value makes the sprite
// unusable: nullptr and a logged error naming the file, so the fault shows at once.

namespace platform {

// Registers the Texture and Sprite loaders with Resources; call once at start-up (again is harmless).
void RegisterImageLoaders();

}  // namespace platform
