// What the engine's tests work on: a report with every kind of member, and a picture in every format.
#pragma once

#include "kit/Engine.h"
#include "kit/Mutation.h"

namespace QVTest
{
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr SIZE kSampleSize{64, 32};

// Four quarters: red at the top left, green at the top right, blue at the bottom left and white.
std::vector<std::byte> SampleBytes(PictureType type);
EnginePicture SamplePicture(PictureType type = PictureType::Png);

EngineReport SampleReport();
}
