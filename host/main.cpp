// Quillmere's entry point: start-up, then the run mode; the process always ends
// in the hard exit once start-up has passed its third step.
#include "host/startup.h"

int main() { return quillmere::run_program(); }
