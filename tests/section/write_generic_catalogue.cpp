// Writes the generic tube catalogue as the engine computes it:
//   zantrel_write_generic_catalogue data/profiles/generic-aluminium-tubes.csv
// CatalogueTest.ShippedGenericCatalogueIsTheEnginesOwn fails until the shipped
// file is written again after the engine or the sizes change.

#include <fstream>
#include <iostream>

#include "generic_catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zantrel_write_generic_catalogue FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << zantrel::section::GenericTubeCatalogueCsv();
    file.close();
    if (!file) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
