/*
 * Hands the arguments and the standard streams to run_cli, whose result becomes the exit status.
 */
#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
  return manja::app::run_cli(argc, argv, std::cout, std::cerr);
}
