#include "shell/ToluBtnBase.h"

#include <utility>

namespace tolu {

void ToluBtnBase::InitBtn(platform::Camera* camera, std::function<void()> onTap) {
  InitTappable(camera);
  AddScaleListener(PressedScale, ReleasedScale);
  if (onTap) OnEndInside.AddForever([onTap = std::move(onTap)](const platform::PointerEventData&) { onTap(); });
}

}  // namespace tolu
