// The recipe of each kind of sound: a function of time that gives one sample in -1..1, keeping what it
// needs from sample to sample in the noise and the filter it is handed. Every sound the player must
// notice has most of its energy above 300 Hz, where a phone's speaker plays; a low end stays beneath
// for headphones. The night's bed is quiet and the scares are the loudest things in it.
#pragma once

#include "frontends/sound/SynthParts.h"

namespace sound {

using Recipe = double (*)(double t, double length, Noise& noise, LowPass& lp, int variant);

// The office: the night's bed and its devices.
double HumSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double AmbienceSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double BarkSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double CallSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double DoorSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double ClickSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double GlitchSample(double t, double length, Noise& noise, LowPass& lp, int variant);

// The enemies' signs.
double StepsSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double KnockSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double BreathSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double LeaveSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double DroneSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double RiseSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double AnnounceSample(double t, double length, Noise& noise, LowPass& lp, int variant);

// The scares: a scream in the face, each killer's own scream as it lunges, the kill's sting.
double ScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double VarnokScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double JohnScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double QuorrinScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double DominikScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double EntityScreamSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double StingSample(double t, double length, Noise& noise, LowPass& lp, int variant);

// Music and voices.
double WinSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double MenuTrackSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double VoiceSample(double t, double length, Noise& noise, LowPass& lp, int variant);
double ToneSample(double t, double length, Noise& noise, LowPass& lp, int variant);

}  // namespace sound
