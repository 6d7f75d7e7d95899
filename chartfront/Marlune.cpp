// Placeholder until the entry points land.
extern "C" int MarluneVersion() { return 0; }
