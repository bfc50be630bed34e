// A shared object that loads but is not the sound module: it lacks the module's function.
extern "C" int vp_not_a_sound_module() { return 0; }
