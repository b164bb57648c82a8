// tablegen: turns the column lists into the game's table classes, and checks the shipped rows.
//   tablegen generate --columns DIR --out DIR
//   tablegen check [--assets DIR]        exit 1 when a row is wrong, 2 when the check cannot run
#include "ColumnList.h"
#include "Generator.h"
#include "tablegen/CheckTables.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: tablegen generate --columns DIR --out DIR\n"
                 "       tablegen check [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string_view command = argv[1];
    std::string columns, out, assets = "assets";
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--columns") columns = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else if (flag == "--assets") assets = argv[i + 1];
        else return Usage();
    }
    if ((argc % 2) != 0) return Usage();
    try {
        if (command == "generate") {
            if (columns.empty() || out.empty()) return Usage();
            tablegen::GenerateSources(tablegen::LoadColumnLists(columns), out);
            return 0;
        }
        if (command == "check") {
            auto report = tablegen::CheckTables(assets);
            for (const auto& note : report.notes) std::cout << "note: " << note << "\n";
            for (const auto& problem : report.problems) std::cerr << problem.Format() << "\n";
            if (!report.problems.empty()) {
                std::cerr << "check-tables: " << report.problems.size() << " problem(s)\n";
                return 1;
            }
            std::cout << "check-tables: ok\n";
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "tablegen: " << error.what() << "\n";
        return 2;
    }
    return Usage();
}
