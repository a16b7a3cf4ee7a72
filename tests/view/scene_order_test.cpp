// The bodies of a session in any order: the frame on the image canvas is the
// frame of the same bodies in order, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "tests/support/test_application.h"
#include "tests/view/golden_scenes.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

enum Planet { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// A list of bodies in some order, and the bodies it names written out in
// order, each once.
struct OrderCase {
  const char* What;
  BodyList Bodies;
  BodyList Drawn;
};

const std::vector<OrderCase>& OrderCases() {
  static const std::vector<OrderCase> Cases = {
      {"Reversed",
       {PlanetBody(Pluto), PlanetBody(Neptune), PlanetBody(Uranus), PlanetBody(Saturn),
        PlanetBody(Jupiter), PlanetBody(Mars), PlanetBody(Earth), PlanetBody(Venus),
        PlanetBody(Mercury)},
       AllPlanets()},
      {"InnerPlanetsLast",
       {PlanetBody(Jupiter), PlanetBody(Saturn), PlanetBody(Uranus), PlanetBody(Neptune),
        PlanetBody(Pluto), PlanetBody(Mercury), PlanetBody(Venus), PlanetBody(Earth),
        PlanetBody(Mars)},
       AllPlanets()},
      {"FourShuffled",
       {PlanetBody(Pluto), PlanetBody(Earth), PlanetBody(Venus), PlanetBody(Jupiter)},
       {PlanetBody(Venus), PlanetBody(Earth), PlanetBody(Jupiter), PlanetBody(Pluto)}},
      {"MarsTwice",
       {PlanetBody(Mars), PlanetBody(Earth), PlanetBody(Mars)},
       {PlanetBody(Earth), PlanetBody(Mars)}},
  };
  return Cases;
}

// The scenes of the golden pictures: every option on, turned, zoomed out.
struct SceneCase {
  const char* Name;
  SkySession Session;
};

class SceneOrderTest : public testing::TestWithParam<SceneCase> {
 protected:
  static void SetUpTestSuite() { test::EnsureApplication(); }
};

TEST_P(SceneOrderTest, BodiesInAnyOrderDrawThePixelsOfTheBodiesInOrder) {
  for (const OrderCase& c : OrderCases()) {
    SCOPED_TRACE(c.What);
    SkySession inOrder = GetParam().Session;
    inOrder.Bodies = c.Drawn;
    SkySession shuffled = GetParam().Session;
    shuffled.Bodies = c.Bodies;
    ImageCanvas expected(BackgroundPicture()), actual(BackgroundPicture());
    const SceneFrame expectedFrame = DrawScene(expected, inOrder);
    const SceneFrame frame = DrawScene(actual, shuffled);
    EXPECT_TRUE(actual.Image() == expected.Image());
    EXPECT_EQ(actual.TextBoxes(), expected.TextBoxes());
    EXPECT_TRUE(frame == expectedFrame);
    std::vector<BodyId> listed;
    for (const BodyPlacement& p : frame.Bodies) listed.push_back(p.Body);
    EXPECT_EQ(listed, c.Drawn);
  }
}

INSTANTIATE_TEST_SUITE_P(GoldenScenes, SceneOrderTest,
                         testing::Values(SceneCase{"StartUp", test::StartUpScene()},
                                         SceneCase{"RotatedWithEverything",
                                                   test::RotatedWithEverythingScene()},
                                         SceneCase{"Zoom1", test::Zoom1Scene()}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvalen
