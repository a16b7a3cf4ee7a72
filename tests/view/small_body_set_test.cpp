// What a person does with loaded comets and minor planets: load, show,
// follow, remove, and which files a copied command names.
#include "view/small_body_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "view/session.h"

namespace orvalen {
namespace {

std::vector<SmallBody> BodiesNamed(std::vector<std::string> names) {
  std::vector<SmallBody> bodies;
  for (std::string& name : names) {
    SmallBody body;
    body.Name = std::move(name);
    bodies.push_back(body);
  }
  return bodies;
}

std::vector<std::string> FollowedNames(const SkySession& session) {
  std::vector<std::string> names;
  for (const BodyId& id : session.Bodies)
    if (const SmallBody* body = SmallBodyOf(session, id)) names.push_back(body->Name);
  return names;
}

// Ceres and Vesta from one file, Halley from another, all followed.
SkySession ThreeFollowed() {
  SkySession session;
  AddSmallBodies(session, "asteroids.txt", BodiesNamed({"(1) Ceres", "(4) Vesta"}), true);
  AddSmallBodies(session, "comets.txt", BodiesNamed({"1P/Halley"}), true);
  return session;
}

TEST(SmallBodySet, LoadingAppendsBodiesAfterThePlanetsInFileOrder) {
  const SkySession session = ThreeFollowed();
  ASSERT_EQ(session.Bodies.size(), 12u);
  for (int planet = 0; planet < PlanetCount; ++planet)
    EXPECT_EQ(session.Bodies[static_cast<std::size_t>(planet)], PlanetBody(planet));
  EXPECT_EQ(FollowedNames(session),
            (std::vector<std::string>{"(1) Ceres", "(4) Vesta", "1P/Halley"}));
  EXPECT_EQ(session.SmallBodies->Shown, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_EQ(ShownSources(session), (std::vector<std::string>{"asteroids.txt", "comets.txt"}));
}

TEST(SmallBodySet, ALargeFileIsShownButNotFollowed) {
  SkySession session;
  AddSmallBodies(session, "belt.txt", BodiesNamed({"a", "b"}), false);
  EXPECT_EQ(session.Bodies, AllPlanets());
  EXPECT_EQ(session.SmallBodies->Shown, (std::vector<std::uint8_t>{1, 1}));
}

TEST(SmallBodySet, AChangeMakesANewSetAndLeavesCopiesAlone) {
  const SkySession before = ThreeFollowed();
  SkySession after = before;
  ShowSmallBodies(after, {0}, false);
  EXPECT_EQ(before.SmallBodies->Shown, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_EQ(after.SmallBodies->Shown, (std::vector<std::uint8_t>{0, 1, 1}));
  EXPECT_NE(before, after);
}

std::vector<std::string> NamesIn(const SmallBodySet& set) {
  std::vector<std::string> names;
  for (const SmallBody& body : set.Bodies) names.push_back(body.Name);
  return names;
}

// A catalogue's bodies are not copied when it is loaded, nor when the marks
// on them change: the new set shares the old one's bodies (which the belt's
// workers may still be reading), and the old set's marks stay as they were.
TEST(SmallBodySet, MarksChangeWithoutCopyingTheBodies) {
  SkySession loaded;
  std::vector<SmallBody> bodies = BodiesNamed({"a", "b", "c"});
  const SmallBody* const read = bodies.data();
  AddSmallBodies(loaded, "belt.txt", std::move(bodies), false);
  EXPECT_EQ(&loaded.SmallBodies->Bodies[0], read);

  struct Case {
    const char* What;
    void (*Change)(SkySession&);
    std::vector<std::uint8_t> Shown;
  };
  const Case cases[] = {
      {"one hidden", [](SkySession& s) { ShowSmallBodies(s, {1}, false); }, {1, 0, 1}},
      {"all hidden",
       [](SkySession& s) {
         ShowSmallBodies(s, {0, 1, 2}, false);
       },
       {0, 0, 0}},
      {"one hidden, followed again",
       [](SkySession& s) {
         ShowSmallBodies(s, {2}, false);
         FollowSmallBodies(s, {2}, true);
       },
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SkySession after = loaded;
    c.Change(after);
    EXPECT_NE(after.SmallBodies, loaded.SmallBodies);
    EXPECT_EQ(&after.SmallBodies->Bodies[0], &loaded.SmallBodies->Bodies[0]);
    EXPECT_EQ(after.SmallBodies->Shown, c.Shown);
    EXPECT_EQ(loaded.SmallBodies->Shown, (std::vector<std::uint8_t>{1, 1, 1}));
    EXPECT_EQ(after.SmallBodies->SourceOf, (std::vector<std::uint32_t>{0, 0, 0}));
  }
}

// Adding bodies to a set, or removing some, makes new bodies for the new set
// and leaves the old set's as they were.
TEST(SmallBodySet, AddingOrRemovingMakesNewBodies) {
  const SkySession before = ThreeFollowed();
  const std::vector<std::string> names{"(1) Ceres", "(4) Vesta", "1P/Halley"};

  SkySession added = before;
  AddSmallBodies(added, "asteroids.txt", BodiesNamed({"(10) Hygiea"}), false);
  EXPECT_NE(&added.SmallBodies->Bodies[0], &before.SmallBodies->Bodies[0]);
  EXPECT_EQ(NamesIn(*added.SmallBodies),
            (std::vector<std::string>{"(1) Ceres", "(4) Vesta", "1P/Halley", "(10) Hygiea"}));
  EXPECT_EQ(added.SmallBodies->SourceOf, (std::vector<std::uint32_t>{0, 0, 1, 0}));

  SkySession removed = before;
  RemoveSmallBodies(removed, {1});
  EXPECT_NE(&removed.SmallBodies->Bodies[0], &before.SmallBodies->Bodies[0]);
  EXPECT_EQ(NamesIn(*removed.SmallBodies), (std::vector<std::string>{"(1) Ceres", "1P/Halley"}));

  EXPECT_EQ(NamesIn(*before.SmallBodies), names);
  EXPECT_EQ(before.SmallBodies->Shown, (std::vector<std::uint8_t>{1, 1, 1}));
}

TEST(SmallBodySet, HidingStopsFollowingAndFollowingShows) {
  SkySession session = ThreeFollowed();
  ShowSmallBodies(session, {1}, false);
  EXPECT_EQ(FollowedNames(session), (std::vector<std::string>{"(1) Ceres", "1P/Halley"}));
  FollowSmallBodies(session, {1}, true);
  EXPECT_EQ(session.SmallBodies->Shown[1], 1);
  // Followed again: after those followed before.
  EXPECT_EQ(FollowedNames(session),
            (std::vector<std::string>{"(1) Ceres", "1P/Halley", "(4) Vesta"}));
  FollowSmallBodies(session, {0, 99}, false);
  EXPECT_EQ(FollowedNames(session), (std::vector<std::string>{"1P/Halley", "(4) Vesta"}));
  EXPECT_EQ(session.SmallBodies->Shown[0], 1);  // still a mark
}

TEST(SmallBodySet, RemovingRenumbersTheOthersAndDropsUnusedFiles) {
  SkySession session = ThreeFollowed();
  RemoveSmallBodies(session, {0, 1});
  ASSERT_EQ(session.SmallBodies->Bodies.size(), 1u);
  EXPECT_EQ(FollowedNames(session), (std::vector<std::string>{"1P/Halley"}));
  EXPECT_EQ(session.Bodies.back(), SmallBodyId(0));
  EXPECT_EQ(session.SmallBodies->Sources, (std::vector<std::string>{"comets.txt"}));
  EXPECT_EQ(ShownSources(session), (std::vector<std::string>{"comets.txt"}));
  // The planets are never removed.
  EXPECT_EQ(session.Bodies.size(), 10u);
}

// A body no longer followed gives the centre back to the Sun and the trails
// back to every body; a removal moves the centre and the trail's body with
// their bodies to their new places.
TEST(SmallBodySet, TheCentreAndTheTrailFollowTheirBodies) {
  const auto centredOn = [](std::size_t centre, std::size_t trail) {
    SkySession session = ThreeFollowed();
    session.Centre = SmallBodyId(centre);
    session.Trails = {50, SmallBodyId(trail)};
    return session;
  };
  struct Case {
    const char* What;
    void (*Change)(SkySession&);
    BodyId Centre;
    std::optional<BodyId> Trail;
  };
  const Case cases[] = {
      {"the centre not followed", [](SkySession& s) { FollowSmallBodies(s, {0}, false); },
       SunBody(), SmallBodyId(2)},
      {"the trail's body hidden", [](SkySession& s) { ShowSmallBodies(s, {2}, false); },
       SmallBodyId(0), std::nullopt},
      {"another body not followed", [](SkySession& s) { FollowSmallBodies(s, {1}, false); },
       SmallBodyId(0), SmallBodyId(2)},
      {"both removed", [](SkySession& s) { RemoveSmallBodies(s, {0, 2}); }, SunBody(),
       std::nullopt},
      {"a body before them removed", [](SkySession& s) { RemoveSmallBodies(s, {1}); },
       SmallBodyId(0), SmallBodyId(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SkySession session = centredOn(0, 2);
    c.Change(session);
    EXPECT_EQ(session.Centre, c.Centre);
    EXPECT_EQ(session.Trails.Body, c.Trail);
    EXPECT_EQ(session.Trails.Steps, 50);
    // Still the bodies they were.
    if (const SmallBody* centre = SmallBodyOf(session, session.Centre)) {
      EXPECT_EQ(centre->Name, "(1) Ceres");
    }
    if (session.Trails.Body) {
      EXPECT_EQ(SmallBodyOf(session, *session.Trails.Body)->Name, "1P/Halley");
    }
  }
  // A planet at the centre stays there.
  SkySession planet = ThreeFollowed();
  planet.Centre = PlanetBody(2);
  RemoveSmallBodies(planet, {0, 1, 2});
  EXPECT_EQ(planet.Centre, PlanetBody(2));
}

TEST(SmallBodySet, CopiedCommandsNameOnlyFilesOfShownBodies) {
  SkySession session = ThreeFollowed();
  AddSmallBodies(session, "", BodiesNamed({"pasted"}), true);
  ShowSmallBodies(session, {0, 1}, false);
  EXPECT_EQ(ShownSources(session), (std::vector<std::string>{"comets.txt"}));
  AddSmallBodies(session, "comets.txt", BodiesNamed({"2P/Encke"}), true);
  EXPECT_EQ(session.SmallBodies->Sources.size(), 3u);  // "asteroids.txt", "comets.txt", ""
}

}  // namespace
}  // namespace orvalen
