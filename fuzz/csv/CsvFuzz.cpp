// libFuzzer entry for the CSV table reader and writer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "fuzz/csv/CsvRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // malformed tables log on every input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = kesh::fuzz::CsvRoundTripFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "CSV round trip: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
