// Placeholder until the chart classes land.
extern "C" int PictoraVersion() { return 0; }
