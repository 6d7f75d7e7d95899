// The English reference tests draw in the shipped English look.
#include "MarluneFixture.h"

const char* const kFixtureGraphConf = "data/conf/graph_en.cnf";
