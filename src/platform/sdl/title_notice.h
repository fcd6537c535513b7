#pragma once

#include <optional>
#include <string>

namespace darv {

// A short message in the window's title, such as where a screenshot went or
// why it failed; after a few seconds the usual title comes back.
class TitleNotice {
public:
    static constexpr double kShownSeconds = 4.0;

    void Show(std::string text, double nowSeconds);
    // The message while it lasts.
    std::optional<std::string> Current(double nowSeconds) const;
    // True once, at the first look after the message has run out: the title
    // is to be written again without it.
    bool TakeExpiry(double nowSeconds);

private:
    std::string text_;
    double untilSeconds_ = 0.0;
    bool pending_ = false;
};

}  // namespace darv
