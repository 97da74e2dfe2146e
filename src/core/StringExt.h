#pragma once
// Operations on texts: the standard id comparison (trimmed, lower-cased), case and digit clean-ups,
// random shuffles and letters, splitting and joining. Case folding and white space are ASCII; lengths
// are in bytes except where a line says characters (UTF-8 code points).

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nuvo {

struct StringExt {
  // Trimmed and lower-cased; an empty text is returned unchanged.
  static std::string Standardize(std::string_view s);
  // The standard id comparison: Standardize(a) == Standardize(b).
  static bool CompareStandard(std::string_view a, std::string_view b);
  // Same length and equal ignoring case.
  static bool IsEqual(std::string_view a, std::string_view b);
  // CompareStandard with any of others.
  static bool EqualsMulti(std::string_view s, const std::vector<std::string>& others);
  // Ends with any of the candidates.
  static bool EndsWithMulti(std::string_view s, const std::vector<std::string>& candidates);

  // Spaces replaced by "_".
  static std::string ToUnderscore(std::string_view s);
  // Spaces replaced by "_", then lower-cased.
  static std::string ToUnderscoreLower(std::string_view s);
  // Split at separator, each part's first character upper-cased, joined with joiner.
  static std::string Capitalize(std::string_view s, char separator = ' ', std::string_view joiner = " ");
  static std::string Concat(const std::vector<std::string>& parts);

  // The bytes of s shuffled (Fisher-Yates from the end).
  static std::string Shuffle(std::string_view s);
  // Each part between separators shuffled on its own; the separators stay in place.
  static std::string SplitAndShuffle(std::string_view s, char separator = ' ');
  // count distinct random positions set to ch; count is clamped to [0, length].
  static std::string ReplaceRandom(std::string_view s, int count, char ch);

  static int CountChar(std::string_view s, char ch);
  static bool IsEmpty(std::string_view s) { return s.empty(); }
  // The last character (a whole UTF-8 code point) as a text; none for an empty text.
  static std::optional<std::string> Last(std::string_view s);

  // Every digit of s, in order, read as one integer ("a1b2" -> 12); -1 when there is no digit or
  // when the digits do not fit an int.
  static int ExtractNumbers(std::string_view s);
  static bool ContainsDigit(std::string_view s);
  // Digits removed, then trimmed.
  static std::string RemoveDigit(std::string_view s);
  // Only letters and white space kept, then trimmed.
  static std::string RemoveNonLetters(std::string_view s);
  // Only digits kept.
  static std::string RemoveNonDigit(std::string_view s);

  // The last / first piece after splitting at c (the whole text when c does not occur).
  static std::string LastSplit(std::string_view s, char c);
  static std::string FirstSplit(std::string_view s, char c);
  // The items joined with separator.
  static std::string Flatten(const std::vector<std::string>& list, std::string_view separator = ",");

  // s when it has fewer than maxLength characters, else its first maxLength characters and "...".
  // Characters are UTF-8 code points, so a cut never splits one.
  static std::string Ellipsis(std::string_view s, int maxLength);

  // One of "a" ... "z", uniformly.
  static char GetRandomLetter();
  // Every occurrence of each character of chars replaced by with.
  static std::string ReplaceAll(std::string_view s, std::string_view chars, std::string_view with);
  // A new GUID's 16 bytes in Base64 with every "/", "+" and "=" removed.
  static std::string ShortGuid();

  // The text form of any value: texts as they are, bool as "True"/"False", numbers as a stream
  // writes them (1.5, not 1.500000).
  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream out;
      out.imbue(std::locale::classic());
      out << value;
      return out.str();
    }
  }
};

}  // namespace nuvo
