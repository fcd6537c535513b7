#pragma once

namespace darv {

// The two sides of chess. The one-player program speaks of the person and the computer
// (Side::Human, Side::Computer of the generators); the game record, the two-player program and
// darvuci speak of White and Black.
enum class Colour { White, Black };

constexpr Colour Other(Colour colour) {
    return colour == Colour::White ? Colour::Black : Colour::White;
}

}  // namespace darv
