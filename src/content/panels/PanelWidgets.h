#pragma once
// The pieces the settings panel and the coin shop are made of: the kitchen's UI pieces, under this
// folder's names.

#include "content/kitchen/UiPieces.h"

namespace content::panels {

using ui::AddImage;
using ui::AddLabel;
using ui::AddOverlay;
using ui::AddRoundButton;
using ui::AddScreenCanvas;
using ui::AddSliced;
using ui::AddVeil;
using ui::kCentre;
using ui::kFont;
using ui::kInk;
using ui::MainCameraTappable;
using ui::MakeButton;

}  // namespace content::panels
