#pragma once
// Something whose data can be exchanged with another of its kind (see CSwapper).

namespace nuvo {

template <class T>
class ISwappable {
 public:
  virtual ~ISwappable() = default;
  virtual T GetSwapData() const = 0;
  virtual void SetSwapData(T data) = 0;
};

}  // namespace nuvo
