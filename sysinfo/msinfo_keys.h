#pragma once

// Where the registry keeps the System Information program: read by the launcher, served
// by the stand-in registry of other systems.

namespace zelvar {

// The two places, in the order they are read, both below HKEY_LOCAL_MACHINE.
inline constexpr char kMsinfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kMsinfoPathValue[] = "PATH";  // the program's full path
inline constexpr char kSharedToolsLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kMsinfoFolderValue[] = "MSINFO";  // the folder that holds it
inline constexpr char kMsinfoProgram[] = "MSINFO32.EXE";

}  // namespace zelvar
