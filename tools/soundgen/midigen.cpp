// midigen: turns a tune written as text into a Standard MIDI File for fluidsynth.
//
//   midigen TUNE OUT.mid [--repeat N] [--tail BEATS]
//
// Prints the length of one pass of the tune in seconds, which the music script uses to
// cut a seamless loop out of a render of several passes.
//
// Tune text, one statement a line ('#' after a blank starts a comment):
//   tempo 120                      quarter notes a minute
//   length 16                      beats in one pass (default: the longest track)
//   track NAME program=P channel=C volume=V velocity=V pan=P
//   C4/1 E4/0.5 G4+C5/1.5 r/2 |    notes: pitch/beats; '+' joins a chord; r rests;
//                                  '|' is a bar line for the reader; a pitch may be a
//                                  MIDI number (drums on channel 9); "*N" at the end of
//                                  a line plays the line N times.
// A note without "/beats" keeps the length of the note before it.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;

struct NoteEvent {
  long tick;
  bool on;
  int channel;
  int pitch;
  int velocity;
};

struct Track {
  std::string name;
  int program = 0;
  int channel = 0;
  int volume = 100;
  int velocity = 90;
  int pan = 64;
  long cursor = 0;  // ticks written so far
  std::vector<NoteEvent> notes;
};

struct Tune {
  double tempo = 120.0;
  std::optional<double> lengthBeats;
  std::vector<Track> tracks;
};

[[noreturn]] void fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// "C4", "F#3", "Bb5" or a plain MIDI number.
int parsePitch(const std::string& text, int line) {
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
    int n = std::stoi(text);
    if (n < 0 || n > 127) fail(line, "pitch out of range: " + text);
    return n;
  }
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty()) fail(line, "empty pitch");
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') fail(line, "bad pitch: " + text);
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
    semitone += text[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i >= text.size()) fail(line, "pitch without octave: " + text);
  int octave = std::stoi(text.substr(i));
  int n = (octave + 1) * 12 + semitone;
  if (n < 0 || n > 127) fail(line, "pitch out of range: " + text);
  return n;
}

// "1", "0.5", "3/2".
double parseBeats(const std::string& text, int line) {
  try {
    auto slash = text.find('/');
    if (slash != std::string::npos)
      return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
    return std::stod(text);
  } catch (const std::exception&) {
    fail(line, "bad length: " + text);
  }
}

int intOption(const std::string& word, int line) {
  try {
    return std::stoi(word.substr(word.find('=') + 1));
  } catch (const std::exception&) {
    fail(line, "bad setting: " + word);
  }
}

void addNotes(Track& track, const std::string& tokens, int line, double& lastBeats) {
  std::istringstream in(tokens);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    std::string pitches = token;
    auto slash = token.find('/');
    if (slash != std::string::npos) {
      pitches = token.substr(0, slash);
      lastBeats = parseBeats(token.substr(slash + 1), line);
    }
    if (lastBeats <= 0) fail(line, "note without length: " + token);
    long ticks = std::lround(lastBeats * kTicksPerBeat);
    if (pitches != "r") {
      std::size_t start = 0;
      while (start <= pitches.size()) {
        auto plus = pitches.find('+', start);
        std::string one = pitches.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        int pitch = parsePitch(one, line);
        // Release a hair early so a repeated pitch is struck again.
        long length = std::max(1L, ticks - 10);
        track.notes.push_back({track.cursor, true, track.channel, pitch, track.velocity});
        track.notes.push_back({track.cursor + length, false, track.channel, pitch, 0});
        if (plus == std::string::npos) break;
        start = plus + 1;
      }
    }
    track.cursor += ticks;
  }
}

Tune parseTune(std::istream& in) {
  Tune tune;
  std::string raw;
  int line = 0;
  double lastBeats = 1.0;
  while (std::getline(in, raw)) {
    ++line;
    // '#' after a blank starts a comment; inside a pitch it is a sharp (F#4).
    for (std::size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
        raw.erase(i);
        break;
      }
    std::istringstream words(raw);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "tempo") {
      if (!(words >> tune.tempo) || tune.tempo <= 0) fail(line, "bad tempo");
    } else if (first == "length") {
      double beats = 0;
      if (!(words >> beats) || beats <= 0) fail(line, "bad length");
      tune.lengthBeats = beats;
    } else if (first == "track") {
      Track track;
      words >> track.name;
      std::string option;
      while (words >> option) {
        if (option.rfind("program=", 0) == 0) track.program = intOption(option, line);
        else if (option.rfind("channel=", 0) == 0) track.channel = intOption(option, line);
        else if (option.rfind("volume=", 0) == 0) track.volume = intOption(option, line);
        else if (option.rfind("velocity=", 0) == 0) track.velocity = intOption(option, line);
        else if (option.rfind("pan=", 0) == 0) track.pan = intOption(option, line);
        else fail(line, "unknown track setting: " + option);
      }
      if (track.program < 0 || track.program > 127 || track.channel < 0 || track.channel > 15)
        fail(line, "program or channel out of range");
      tune.tracks.push_back(track);
      lastBeats = 1.0;
    } else {
      if (tune.tracks.empty()) fail(line, "notes before any track");
      std::string notes = raw;
      int times = 1;
      auto star = notes.rfind('*');
      if (star != std::string::npos) {
        times = std::stoi(notes.substr(star + 1));
        notes.erase(star);
      }
      for (int i = 0; i < times; ++i) addNotes(tune.tracks.back(), notes, line, lastBeats);
    }
  }
  if (tune.tracks.empty()) throw std::runtime_error("the tune has no track");
  return tune;
}

void put16(std::string& out, unsigned v) {
  out += static_cast<char>((v >> 8) & 0xff);
  out += static_cast<char>(v & 0xff);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xffff);
}

void putVarLen(std::string& out, std::uint32_t v) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(v & 0x7f);
  while ((v >>= 7) != 0) bytes[n++] = static_cast<char>((v & 0x7f) | 0x80);
  while (n > 0) out += bytes[--n];
}

std::string chunk(const char* id, const std::string& body) {
  std::string out(id);
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body;
}

// One MIDI track chunk: set-up events at tick 0, then the notes, ending at endTick.
std::string trackChunk(const Track& track, long passTicks, int repeat, long endTick) {
  std::vector<NoteEvent> events;
  for (int r = 0; r < repeat; ++r)
    for (auto e : track.notes) {
      e.tick += r * passTicks;
      events.push_back(e);
    }
  // Offs before ons at the same tick, so a repeated pitch is not cut short.
  std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : (!a.on && b.on);
  });
  std::string body;
  auto ch = static_cast<char>(track.channel);
  putVarLen(body, 0);
  body += static_cast<char>(0xC0 | ch);
  body += static_cast<char>(track.program);
  putVarLen(body, 0);
  body += static_cast<char>(0xB0 | ch);
  body += static_cast<char>(7);
  body += static_cast<char>(std::clamp(track.volume, 0, 127));
  putVarLen(body, 0);
  body += static_cast<char>(0xB0 | ch);
  body += static_cast<char>(10);
  body += static_cast<char>(std::clamp(track.pan, 0, 127));
  long now = 0;
  for (const auto& e : events) {
    putVarLen(body, static_cast<std::uint32_t>(e.tick - now));
    now = e.tick;
    body += static_cast<char>((e.on ? 0x90 : 0x80) | e.channel);
    body += static_cast<char>(e.pitch);
    body += static_cast<char>(std::clamp(e.velocity, 0, 127));
  }
  putVarLen(body, static_cast<std::uint32_t>(std::max(0L, endTick - now)));
  body += "\xFF\x2F";
  body += '\0';
  return chunk("MTrk", body);
}

std::string tempoChunk(double tempo, long endTick) {
  std::string body;
  auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / tempo));
  putVarLen(body, 0);
  body += "\xFF\x51\x03";
  body += static_cast<char>((micros >> 16) & 0xff);
  body += static_cast<char>((micros >> 8) & 0xff);
  body += static_cast<char>(micros & 0xff);
  putVarLen(body, static_cast<std::uint32_t>(endTick));
  body += "\xFF\x2F";
  body += '\0';
  return chunk("MTrk", body);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: midigen TUNE OUT.mid [--repeat N] [--tail BEATS]\n";
    return 2;
  }
  int repeat = 1;
  double tailBeats = 0;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    if (opt == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    else if (opt == "--tail") tailBeats = std::max(0.0, std::atof(argv[i + 1]));
    else {
      std::cerr << "midigen: unknown option " << opt << "\n";
      return 2;
    }
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error("cannot read the tune");
    Tune tune = parseTune(in);
    long longest = 0;
    for (const auto& t : tune.tracks) longest = std::max(longest, t.cursor);
    long passTicks = tune.lengthBeats ? std::lround(*tune.lengthBeats * kTicksPerBeat) : longest;
    if (passTicks <= 0) throw std::runtime_error("the tune is empty");
    long endTick = passTicks * repeat + std::lround(tailBeats * kTicksPerBeat);

    std::string header;
    put16(header, 1);
    put16(header, static_cast<unsigned>(tune.tracks.size() + 1));
    put16(header, kTicksPerBeat);
    std::string file = chunk("MThd", header) + tempoChunk(tune.tempo, endTick);
    for (const auto& t : tune.tracks) file += trackChunk(t, passTicks, repeat, endTick);

    std::ofstream out(argv[2], std::ios::binary);
    out << file;
    if (!out) throw std::runtime_error("cannot write the MIDI file");
    std::cout << static_cast<double>(passTicks) / kTicksPerBeat * 60.0 / tune.tempo << "\n";
  } catch (const std::exception& e) {
    std::cerr << "midigen: " << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
