#pragma once

// What the number forms' readers share about text: UTF-8 decoding and the characters
// every reading treats alike. Internal to number_forms/; not part of its interface.

#include <string>
#include <string_view>

namespace zelvar::forms_internal {

// UTF-8 to code points; a byte that starts no valid sequence reads as U+FFFD, which no
// rule accepts.
std::u32string Decode(std::string_view text);

// Code points to UTF-8, for the characters a message shows.
std::string Encode(std::u32string_view text);

// White space of any kind, including the invisible ones that ride along with copied text:
// the blanks Paste Number drops around a number.
bool IsBlank(char32_t c);

// "+", "-" or the minus sign U+2212.
bool IsSign(char32_t c);

// "U+0041": a character by its code point, for one a message cannot show.
std::string CodePoint(char32_t c);

}  // namespace zelvar::forms_internal
