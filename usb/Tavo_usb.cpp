// Placeholder until the transfer engine lands.
extern "C" __attribute__((visibility("default"))) int Tavo_DLLVersion() { return 0; }
