#include <iostream>

#include "tools/darvuci/clock_seed.h"
#include "tools/darvuci/uci_session.h"

int main() {
    std::ios::sync_with_stdio(false);
    darv::RunUciSession(std::cin, std::cout, darv::SeedFromClock());
    return 0;
}
