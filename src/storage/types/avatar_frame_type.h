#pragma once
// Frames around the avatar picture.
namespace Lorvane::Strategy::Profile {

enum class AvatarFrameType { Type0 = 0, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11 };

}  // namespace Lorvane::Strategy::Profile
