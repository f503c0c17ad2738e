// Entry tables of the series menus, defined in the ChipCatalogPic*.cpp files.
#pragma once

#include "core/ChipCatalog.h"

namespace kalmen::catalog {

// Each is defined constinit: built by the compiler, so no static initialiser elsewhere can read
// a table before it is filled.

extern const Entry kMCV08A[1];
extern const Entry kPIC10F2xxx[7];
extern const Entry kPIC10LF32xxx[4];
extern const Entry kPIC12LF15xxx[13];
extern const Entry kPIC12LF161x[2];
extern const Entry kPIC12F5xxx[5];
extern const Entry kPIC12F6xxx[12];
extern const Entry kPIC12LF18xx[5];
extern const Entry kPIC16LF14xxx[7];
extern const Entry kPIC16F157x[9];
extern const Entry kPIC16F152xxx[14];
extern const Entry kPIC16LF15xxx[30];
extern const Entry kPIC16LF153xxx[13];
extern const Entry kPIC16LF16xxx[11];
extern const Entry kPIC16LF170x1x[25];
extern const Entry kPIC16LF178xx[15];
extern const Entry kPIC16LF18xxx[19];
extern const Entry kPIC16F180xx[16];
extern const Entry kPIC16LF19xxx[23];
extern const Entry kPIC16LF182xx[14];
extern const Entry kPIC16LF183xx[8];
extern const Entry kPIC16F5xx7x[15];
extern const Entry kPIC16F6xxx[12];
extern const Entry kPIC16LF610616[4];
extern const Entry kPIC16F7x7785[8];
extern const Entry kPIC16LF72xx[20];
extern const Entry kPIC16F87xA[4];
extern const Entry kPIC16F87x[7];
extern const Entry kPIC16F8xxx[11];
extern const Entry kPIC16F9xxx[5];
extern const Entry kPIC18Fxx31[4];
extern const Entry kPIC18Fxx2xx8[9];
extern const Entry kPIC18Fxx2x[16];
extern const Entry kPIC18LF2x4x5xK42[21];
extern const Entry kPIC18LF2xK224xK22[17];
extern const Entry kPIC18F6xKxx8xKxx[13];
extern const Entry kPIC18FxxK80[13];
extern const Entry kPIC18Fx6J6xx7J6x[11];
extern const Entry kPIC18LF1xKxx[9];
extern const Entry kPIC18F2xK204xK20[9];
extern const Entry kPIC18LF2x4xK50[11];
extern const Entry kPIC18F2xJxx[12];
extern const Entry kPIC18F4xJxx[12];
extern const Entry kPIC18F6xJxx[18];
extern const Entry kPIC18F8xJxx[18];
extern const Entry kPIC18F2xxxx[22];
extern const Entry kPIC18F4xxxx[23];
extern const Entry kPIC18LFxxK40[21];
extern const Entry kPIC18LF2xK83[4];
extern const Entry kPIC18FxxQ10[8];
extern const Entry kPIC18F26Q8x[14];
extern const Entry kPIC18FxxQ4x[16];
extern const Entry kMCPxxxx[13];
extern const Entry kPIC24FJxxDAxxx[8];
extern const Entry kPIC24FxxFVxxKAxx[18];
extern const Entry kPIC24FJxxGA0xxx[18];
extern const Entry kPIC24FJxxGx1xx[25];
extern const Entry kPIC24FJxxGx2xx[13];
extern const Entry kPIC24FJxxGx3xx[6];
extern const Entry kPIC24FJxxGx6xx[17];
extern const Entry kPIC24FJxxGx7xx[9];
extern const Entry kPIC24FJxxGCxxx[6];
extern const Entry kPIC24FJxxMCxxx[5];
extern const Entry kPIC24FJGPxxGUxx[13];
extern const Entry kPIC24HJxxx[28];
extern const Entry kPIC24EPxxxGPxxx[16];
extern const Entry kPIC24EPxxxGUxxx[5];
extern const Entry kPIC24EPxxxMCxxx[16];
extern const Entry kdsPIC30Fxxx[29];
extern const Entry kdsPIC33FJ0x1x3x[21];
extern const Entry kdsPIC33FJ64xx[19];
extern const Entry kdsPIC33FJ128xx[19];
extern const Entry kdsPIC33FJ256xx[5];
extern const Entry kdsPIC33EPxxxGMxxx[18];
extern const Entry kdsPIC33EPxxxGPxxx[16];
extern const Entry kdsPIC33EPxxxGSxxx[28];
extern const Entry kdsPIC33EPxxxMCxxx[32];
extern const Entry kdsPIC33EPxxxMx8xxGP8xx[7];
extern const Entry kdsPIC33EVxxxx[8];
extern const Entry kPIC32MKxxx[12];
extern const Entry kPIC32MMxxx[21];
extern const Entry kPIC32MX1xxx[23];
extern const Entry kPIC32MX2xxx[24];
extern const Entry kPIC32MX3xxx[14];
extern const Entry kPIC32MX4xxx[16];
extern const Entry kPIC32MX5xxxx[16];
extern const Entry kPIC32MX6xxx[10];
extern const Entry kPIC32MX7xxxx[8];
extern const Entry kPIC32MZ0512xxx[11];
extern const Entry kPIC32MZ1024xxx[32];
extern const Entry kPIC32MZ1025xxx[10];
extern const Entry kPIC32MZ1064xxx[10];
extern const Entry kPIC32MZ2048xxx[23];
extern const Entry kPIC32MZ2025xxx[10];
extern const Entry kPIC32MZ2064xxx[10];

}  // namespace kalmen::catalog
