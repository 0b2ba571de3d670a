// Registration of the engine_audio library: its types, engine modules, resource loaders and run state.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

// Defined beside the code they start.
void RegisterAudioModule();
void RegisterClipLoader();

void RegisterEngineAudioTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_audio")) return;
    RegisterType<kesh::AudioClip>();
    RegisterType<kesh::AudioSource>();
    RunState::Register<AudioMixer>();
    RegisterAudioModule();
    RegisterClipLoader();
}

}  // namespace kesh
