#pragma once
// Receivers of CMessenger messages. IObserver<> is the marker every receiver carries; a receiver
// implements IObserver<Ev> for each message kind Ev it handles.

namespace nuvo {

template <class Ev = void>
class IObserver;

template <>
class IObserver<void> {
 public:
  virtual ~IObserver() = default;
};

template <class Ev>
class IObserver : public virtual IObserver<void> {
 public:
  virtual void ReceiveMessage(Ev ev) = 0;
};

}  // namespace nuvo
