#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

// One problem in a source file, said as "file:line: message" so that an editor can jump to it.
struct Problem {
    std::string file;
    int line = 0;  // 1-based; 0 when the problem concerns the whole file
    std::string message;

    std::string Text() const;
};

// Thrown where a source cannot be read any further; the packer reports it and skips its bundle.
class PackError : public std::runtime_error {
public:
    PackError(std::string file, int line, const std::string& message);
    const Problem& problem() const { return problem_; }

private:
    Problem problem_;
};

// The problems found while packing; a bundle with any problem of its own is not written.
class Diagnostics {
public:
    void Add(std::string file, int line, std::string message);
    void Add(const Problem& problem) { problems_.push_back(problem); }
    const std::vector<Problem>& Problems() const { return problems_; }
    size_t Count() const { return problems_.size(); }

private:
    std::vector<Problem> problems_;
};

}  // namespace packer
