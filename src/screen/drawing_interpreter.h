#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/adapter/adapter.h"

namespace darv {

// Runs the turtle drawing strings of the game screen:
//   U D L R E F G H n   lines up, down, left, right and along the diagonals
//   M x,y               line to an absolute point
//   B / N prefix        move without drawing / draw and come back
//   C n                 drawing colour
//   X name;             run a stored string here
//   ;                   separator
// One count is one pixel; every line includes both end points. The pen is
// the adapter's, so fills and circles leave it where the next string starts;
// the drawing colour is kept here between strings.
class DrawingInterpreter {
public:
    explicit DrawingInterpreter(Adapter& display) : display_(display) {}

    void Run(std::string_view commands);

    int Colour() const { return colour_; }
    void SetColour(int colour) { colour_ = colour; }

    // Makes "X<name>;" run text in place of the command.
    void StoreString(std::string name, std::string text);

private:
    void RunNested(std::string_view commands, int depth);

    Adapter& display_;
    int colour_ = 3;  // the foreground colour of the graphics mode
    std::map<std::string, std::string, std::less<>> storedStrings_;
};

}  // namespace darv
