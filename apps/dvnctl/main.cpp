#include <iostream>

#include "apps/dvnctl/Cli.h"

int main(int argc, char** argv) {
  return dvn::dvnctl::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
