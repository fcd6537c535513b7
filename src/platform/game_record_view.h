#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace darv {

// Where a backend follows the record of the game in progress (the scripted runner's pgn
// command shows it); a window has none.
class GameRecordView {
public:
    virtual ~GameRecordView() = default;
    // The whole record as it stands after a change, as it would be written now.
    virtual void ShowGameRecord(std::string_view pgn) = 0;
};

// Where the games go: the setting names the file (in the diskette folder unless the name says
// another folder), "off" (in any letter case) keeps no record; empty, DARVOLT.PGN.
inline std::optional<std::string> GameRecordFileName(std::string_view value) {
    if (value.empty()) return "DARVOLT.PGN";
    if (value.size() == 3 && (value[0] | 0x20) == 'o' && (value[1] | 0x20) == 'f' &&
        (value[2] | 0x20) == 'f') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace darv
