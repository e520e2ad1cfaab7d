// Writes the reference page of the docs from the types' own descriptions:
//
//     build/release/reference docs/reference.md

#include <fstream>
#include <iostream>

#include "app/all_types.h"
#include "host/objects/world.h"
#include "support/reference.h"

int main(int argc, char** argv) {
    app::RegisterAllTypes();
    const host::World world(host::WorldOptions{});
    const std::string page = support::ReferencePage();
    if (argc < 2) {
        std::cout << page;
        return 0;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << page;
    return file ? 0 : 1;
}
