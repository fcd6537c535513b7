#pragma once

#include <string>
#include <string_view>

namespace darv {

// Input quoted back in an error line: at most kExcerptLength characters, then "...", with every
// byte that is not printable ASCII (control bytes, escape sequences, other encodings) shown as
// '?', so that a bad line can neither flood nor disturb the chess program's log.
inline constexpr std::size_t kExcerptLength = 40;
std::string Excerpt(std::string_view text);

}  // namespace darv
