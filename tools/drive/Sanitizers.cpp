// The GL driver leaks what it sets up once. Its frames can only be recognised while it is still loaded.
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libglapi\n";
}

#endif
