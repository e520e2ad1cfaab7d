#pragma once

namespace host {

class TypeRegistry;

/// Registers the host's components, assets and media loaders.
void RegisterTypes(TypeRegistry& types);

// One for each of the host's folders.
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterContentTypes(TypeRegistry& types);
void RegisterInputTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterPhysics2DTypes(TypeRegistry& types);
void RegisterPhysics3DTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterTimelineTypes(TypeRegistry& types);
void RegisterVideoTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);

}  // namespace host
