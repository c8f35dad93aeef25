#pragma once

// A behaviour that writes each lifecycle callback it receives, with its
// name, into a shared list, so tests can check order and count.

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace qmtest {

class Recorder : public engine::Behaviour {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> onAwake, onStart, onUpdate, onDestroy;

 protected:
  void Awake() override {
    Write("Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override {
    Write("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy();
  }
  void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
  void OnLowMemory() override { Write("LowMemory"); }

 private:
  void Write(const char* what) { log_.push_back(name_ + "." + what); }
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace qmtest
