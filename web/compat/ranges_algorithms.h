#pragma once

// Debian's Emscripten brings a standard library from before the range algorithms (libc++ 13).
// The page's build reads this header first, so that the game's code compiles there unchanged:
// the algorithms it uses, over whole ranges, on the iterator forms. Newer libraries have their
// own and skip it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

template <class R, class T>
auto find(R&& r, const T& value) {
    return std::find(std::begin(r), std::end(r), value);
}
template <class R, class P>
auto find_if(R&& r, P p) {
    return std::find_if(std::begin(r), std::end(r), p);
}
template <class R, class P>
auto find_if_not(R&& r, P p) {
    return std::find_if_not(std::begin(r), std::end(r), p);
}
template <class R, class P>
bool any_of(R&& r, P p) {
    return std::any_of(std::begin(r), std::end(r), p);
}
template <class R, class P>
bool all_of(R&& r, P p) {
    return std::all_of(std::begin(r), std::end(r), p);
}
template <class R, class P>
bool none_of(R&& r, P p) {
    return std::none_of(std::begin(r), std::end(r), p);
}
template <class R, class T>
auto count(R&& r, const T& value) {
    return std::count(std::begin(r), std::end(r), value);
}
template <class R, class P>
auto count_if(R&& r, P p) {
    return std::count_if(std::begin(r), std::end(r), p);
}
template <class R, class O, class F>
void transform(R&& r, O out, F f) {
    std::transform(std::begin(r), std::end(r), out, f);
}
template <class R, class O>
void copy(R&& r, O out) {
    std::copy(std::begin(r), std::end(r), out);
}
template <class R, class T>
void fill(R&& r, const T& value) {
    std::fill(std::begin(r), std::end(r), value);
}
template <class R, class C = std::less<>>
void sort(R&& r, C c = {}) {
    std::sort(std::begin(r), std::end(r), c);
}
template <class R>
void reverse(R&& r) {
    std::reverse(std::begin(r), std::end(r));
}
template <class R, class C = std::less<>>
auto min_element(R&& r, C c = {}) {
    return std::min_element(std::begin(r), std::end(r), c);
}
template <class R, class C = std::less<>>
auto max_element(R&& r, C c = {}) {
    return std::max_element(std::begin(r), std::end(r), c);
}
template <class R1, class R2>
bool equal(R1&& a, R2&& b) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
}

}  // namespace std::ranges
#endif
