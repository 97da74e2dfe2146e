#include "core/StringExt.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <utility>

#include "core/MathExtensions.h"

namespace nuvo {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// A byte that continues a UTF-8 sequence (10xxxxxx).
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

template <class Keep>
std::string KeepIf(std::string_view s, Keep keep) {
  std::string out;
  for (const char c : s)
    if (keep(c)) out += c;
  return std::string(Trim(out));
}

void ShuffleRange(std::string& s, std::size_t begin, std::size_t end, std::mt19937& gen) {
  for (std::size_t n = end - begin; n >= 2; --n) {
    const std::size_t j = std::uniform_int_distribution<std::size_t>(0, n - 1)(gen);
    std::swap(s[begin + j], s[begin + n - 1]);
  }
}

}  // namespace

std::string StringExt::Standardize(std::string_view s) {
  std::string out(Trim(s));
  for (char& c : out) c = ToLower(c);
  return out;
}

bool StringExt::CompareStandard(std::string_view a, std::string_view b) { return Standardize(a) == Standardize(b); }

bool StringExt::IsEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  return true;
}

bool StringExt::EqualsMulti(std::string_view s, const std::vector<std::string>& others) {
  return std::any_of(others.begin(), others.end(), [&](const std::string& o) { return CompareStandard(s, o); });
}

bool StringExt::EndsWithMulti(std::string_view s, const std::vector<std::string>& candidates) {
  return std::any_of(candidates.begin(), candidates.end(), [&](const std::string& c) { return s.ends_with(c); });
}

std::string StringExt::ToUnderscore(std::string_view s) {
  std::string out(s);
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

std::string StringExt::ToUnderscoreLower(std::string_view s) {
  std::string out = ToUnderscore(s);
  for (char& c : out) c = ToLower(c);
  return out;
}

std::string StringExt::Capitalize(std::string_view s, char separator, std::string_view joiner) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(separator, start);
    std::string part(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!part.empty()) part[0] = ToUpper(part[0]);
    out += part;
    if (end == std::string_view::npos) break;
    out += joiner;
    start = end + 1;
  }
  return out;
}

std::string StringExt::Concat(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += p;
  return out;
}

std::string StringExt::Shuffle(std::string_view s) {
  std::string out(s);
  std::mt19937 gen = MathExtensions::GetRandom();
  ShuffleRange(out, 0, out.size(), gen);
  return out;
}

std::string StringExt::SplitAndShuffle(std::string_view s, char separator) {
  std::string out(s);
  std::mt19937 gen = MathExtensions::GetRandom();
  std::size_t start = 0;
  while (start <= out.size()) {
    std::size_t end = out.find(separator, start);
    if (end == std::string::npos) end = out.size();
    ShuffleRange(out, start, end, gen);
    start = end + 1;
  }
  return out;
}

std::string StringExt::ReplaceRandom(std::string_view s, int count, char ch) {
  std::string out(s);
  const int length = static_cast<int>(std::min<std::size_t>(out.size(), INT_MAX));
  for (const int i : MathExtensions::GetUniqueRandomValue(0, length, count)) out[static_cast<std::size_t>(i)] = ch;
  return out;
}

int StringExt::CountChar(std::string_view s, char ch) { return static_cast<int>(std::count(s.begin(), s.end(), ch)); }

std::optional<std::string> StringExt::Last(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::size_t start = s.size() - 1;
  while (start > 0 && IsContinuation(s[start])) --start;
  return std::string(s.substr(start));
}

int StringExt::ExtractNumbers(std::string_view s) {
  std::int64_t value = 0;
  bool any = false;
  for (const char c : s) {
    if (!IsDigit(c)) continue;
    any = true;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return -1;
  }
  return any ? static_cast<int>(value) : -1;
}

bool StringExt::ContainsDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), IsDigit); }

std::string StringExt::RemoveDigit(std::string_view s) {
  return KeepIf(s, [](char c) { return !IsDigit(c); });
}

std::string StringExt::RemoveNonLetters(std::string_view s) {
  return KeepIf(s, [](char c) { return IsLetter(c) || IsSpace(c); });
}

std::string StringExt::RemoveNonDigit(std::string_view s) { return KeepIf(s, IsDigit); }

std::string StringExt::LastSplit(std::string_view s, char c) {
  const std::size_t at = s.rfind(c);
  return std::string(at == std::string_view::npos ? s : s.substr(at + 1));
}

std::string StringExt::FirstSplit(std::string_view s, char c) { return std::string(s.substr(0, s.find(c))); }

std::string StringExt::Flatten(const std::vector<std::string>& list, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += separator;
    out += list[i];
  }
  return out;
}

std::string StringExt::Ellipsis(std::string_view s, int maxLength) {
  const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
  std::size_t characters = 0;
  std::size_t cut = s.size();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    if (characters == limit) cut = i;
    ++characters;
  }
  if (characters < limit) return std::string(s);
  return std::string(s.substr(0, cut)) + "...";
}

char StringExt::GetRandomLetter() { return static_cast<char>('a' + MathExtensions::RandomBetween(0, 26)); }

std::string StringExt::ReplaceAll(std::string_view s, std::string_view chars, std::string_view with) {
  std::string out;
  for (const char c : s) {
    if (chars.find(c) != std::string_view::npos) {
      out += with;
    } else {
      out += c;
    }
  }
  return out;
}

std::string StringExt::ShortGuid() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto bytes = MathExtensions::NewGuid();
  std::string out;
  // 16 bytes: five whole 3-byte groups and one byte left over (whose padding "==" is dropped anyway).
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t b0 = bytes[i];
    const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0U;
    const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0U;
    const std::uint32_t group = (b0 << 16U) | (b1 << 8U) | b2;
    const std::size_t symbols = i + 2 < bytes.size() ? 4 : (i + 1 < bytes.size() ? 3 : 2);
    for (std::size_t k = 0; k < symbols; ++k) {
      const char symbol = kAlphabet[(group >> (18U - 6U * k)) & 0x3FU];
      if (symbol != '+' && symbol != '/') out += symbol;
    }
  }
  return out;
}

}  // namespace nuvo
