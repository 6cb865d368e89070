// Plain records of a friends and multiplayer feature that nothing fills yet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/material.hpp"

// Passive data without behaviour: people and requests are plain strings, and a package lists
// worlds that each pair a level object with a sky material, which copies of the record share.
struct FriendsDetails {
  std::string ID;
  std::string FirstName;
  std::string ImageURL;
};

struct RequestData {
  std::string SenderName;
  std::string SenderID;
  std::string AskingFor;
  std::string RequestID;
  bool IsSelected = false;
};

struct MultiPlayerWorlds {
  pf::Ref<pf::SceneObject> Level;
  std::shared_ptr<pf::Material> SkyBox;
};

struct MultiPlayerPackage {
  std::vector<MultiPlayerWorlds> Levels;
};
