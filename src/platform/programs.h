#pragma once

#include <string_view>

namespace darv {

enum class StartError { None, NotFound, Other };

// Starting another program of the installation by name ("DARV1", "DARV2"),
// found beside the running program, never through a search path. On success
// the started program replaces the running one and the call does not return.
class Programs {
public:
    virtual ~Programs() = default;
    virtual StartError Start(std::string_view name) = 0;
};

}  // namespace darv
