/*
 * Cuts the text first and then replaces bytes, so 41 characters come back as 40 plus "...", 43 in
 * all.
 */
#include "tools/darvuci/text_excerpt.h"

namespace darv {

std::string Excerpt(std::string_view text) {
    std::string excerpt;
    for (const char c : text.substr(0, kExcerptLength)) {
        const bool printable = c >= ' ' && c <= '~';
        excerpt += printable ? c : '?';
    }
    if (text.size() > kExcerptLength) excerpt += "...";
    return excerpt;
}

}  // namespace darv
