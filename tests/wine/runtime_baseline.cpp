// A library built like a plug-in from nothing but standard-library code: whatever it imports
// from KERNEL32 and msvcrt is the statically linked runtime's own need, which the import-table
// test then allows the plug-ins too. Uses what the plug-ins use: strings, small containers,
// formatted numbers and floating-point maths.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

extern "C" __declspec(dllexport) int BaselineWork(int value, float x) {
    std::vector<std::string> parts;
    char text[64];
    std::snprintf(text, sizeof text, "%d %.2f", value, static_cast<double>(x));
    parts.push_back(text);
    parts.push_back(std::to_string(value) + parts.back().substr(1));
    return static_cast<int>(parts.back().size() + std::sqrt(std::fabs(x)));
}
