#pragma once
// A bounded counter: Cur counts up to the capacity Max. Reset restores the count it was made with.

namespace nuvo {

class CapacityData {
 public:
  int Max = 0;
  int Cur = 0;

  CapacityData() = default;
  explicit CapacityData(int max) : Max(max) {}
  CapacityData(int max, int cur) : Max(max), Cur(cur), _initCur(cur) {}
  // A copy restores, on Reset, the count the original had when it was copied.
  CapacityData(const CapacityData& o) : Max(o.Max), Cur(o.Cur), _initCur(o.Cur) {}
  CapacityData& operator=(const CapacityData& o);

  // Cur / Max; 1 for a capacity of 0 or less (nothing more fits, so it reads as full, never NaN).
  float DecimalPercentage() const;
  // DecimalPercentage × 100.
  float Percentage() const { return DecimalPercentage() * 100.0F; }
  bool IsAny() const { return Cur > 0; }
  bool IsFull() const { return Cur == Max; }

  // Counts one more unless Cur equals Max; true when it counted.
  bool Add();
  // Counts one less, never below 0; true when Cur was above 0.
  bool Remove();
  // Cur back to the count given at construction (or at copying).
  void Reset() { Cur = _initCur; }

  bool operator==(const CapacityData& o) const { return Max == o.Max && Cur == o.Cur; }

 private:
  int _initCur = 0;
};

}  // namespace nuvo
