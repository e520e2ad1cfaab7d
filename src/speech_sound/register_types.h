/*
 * Declares the single function that registers the speech and sound types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterSpeechSoundTypes(host::TypeRegistry& types);

}  // namespace PW
