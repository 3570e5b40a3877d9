#ifdef __SANITIZE_ADDRESS__

/// Keeps every library loaded. The graphics driver holds some tables for the life of the process, and once it is
/// unloaded the leak check would find nothing pointing to them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
