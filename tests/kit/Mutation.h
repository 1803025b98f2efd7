// Damaged copies of a template, for the tests that feed them to whatever reads templates.
#pragma once

#include <random>
#include <string>

namespace QVTest
{
// A few random changes: bytes replaced, ranges cut or repeated, and tokens of JSON put in.
std::string Mutated(std::string text, std::mt19937& random);
}
