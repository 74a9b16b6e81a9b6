// Every help topic of the program in one list: its name, its context number
// and the page that explains it. The list makes both the topic type and the
// table of all topics, so a help request can only name a topic that has a
// page, and a test can walk every topic and load its page in each language.
// A window that gets a Help button adds its row here and writes its page in
// resources/help/nl/ and resources/help/en/.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorv {

// X(name, context number, page file). Two numbers may share a page: the 2D
// and 3D forms of one window. The grid window of a 2D beam-load kind and the
// graphical editor of that kind share one number, so their page explains both.
#define QUORV_HELP_TOPICS(X)                                      \
  X(Contents, 0, "index.html")                                    \
  X(OutputTextWindow, 150, "output_text_window.html")             \
  X(HeaderTextDialog, 175, "header_text_dialog.html")             \
  X(PrintSetupWindow, 1377, "print_setup_window.html")            \
  X(FirmLogoWindow, 1645, "firm_logo_window.html")                \
  X(NodalLoadPlot, 365, "nodal_load_plot.html")                   \
  X(BeamLoadPlot, 370, "beam_load_plot.html")                     \
  X(MomentLoads, 2050, "moment_load_editor.html")                 \
  X(TemperatureLoadEditor, 2062, "temperature_load_editor.html")  \
  X(ArbitraryLoadEditor, 2030, "arbitrary_load_editor.html")      \
  X(NodalLoadEditor, 342, "nodal_load_editor.html")               \
  X(DistributedLoadEditor, 2002, "distributed_load_editor.html")  \
  X(BlockLoads, 2010, "block_load_editor.html")                   \
  X(TriangularLoads, 2020, "triangular_load_editor.html")         \
  X(PointLoads, 2040, "point_load_editor.html")                   \
  X(LoadPlotOptions2D, 1320, "load_plot_options_2d.html")         \
  X(PerBeamPlot, 440, "per_beam_plot.html")                       \
  X(CombinationBeamPlot, 435, "combination_beam_plot.html")       \
  X(PerBeamPlotOptions, 1340, "per_beam_plot_options.html")       \
  X(PerBeamPlot3D, 3440, "per_beam_plot_3d.html")                 \
  X(PerBeamKindTab3D, 4100, "per_beam_kind_tab_3d.html")          \
  X(CombinationBeamPlot3D, 3420, "combination_beam_plot_3d.html") \
  X(CombinationBeamKindTab3D, 4110, "combination_beam_kind_tab_3d.html") \
  X(EnvelopePlot, 443, "envelope_plot.html")                     \
  X(EnvelopePlot3D, 3400, "envelope_plot_3d.html")               \
  X(EnvelopeStresses3D, 4120, "envelope_stresses_3d.html")        \
  X(ResultPlotOptions, 442, "result_plot_options.html")           \
  X(StaticResultPlot, 445, "static_result_plot.html")             \
  X(InfluenceLinePlot, 447, "influence_line_plot.html")           \
  X(EigenModePlot, 460, "eigen_mode_plot.html")                   \
  X(EigenModeAnimation, 465, "eigen_mode_animation.html")         \
  X(CalculationType, 467, "calculation_type.html")                \
  X(ResultSelection, 480, "result_selection.html")                \
  X(NumericalOutput, 1370, "numerical_output.html")               \
  X(Units, 1153, "units.html")                                    \
  X(PlotOptions3D, 1342, "plot_options_3d.html")                  \
  X(GeometryPlotOptions, 1330, "geometry_plot_options.html")     \
  X(BeamProperties2D, 321, "beam_properties_2d.html")             \
  X(SectionGeneration, 1190, "section_generation.html")           \
  X(SectionCalculator2D, 4050, "section_calculator.html")         \
  X(SectionCalculator3D, 4053, "section_calculator.html")         \
  X(PolygonSectionOutline, 502, "polygon_section_input.html")     \
  X(PolygonSectionHoles, 5030, "polygon_section_input.html")      \
  X(PolygonSectionText, 5035, "polygon_section_input.html")       \
  X(PolygonSectionInput, 5070, "polygon_section_input.html")      \
  X(PolygonSections, 5080, "polygon_section_calculator.html")     \
  X(StartCalculation, 3072, "start_calculation.html")             \
  X(ExampleChoice, 3320, "example_choice.html")                   \
  X(PlasticHinges, 5500, "plastic_hinges.html")                 \
  X(ConcreteFactorsNen, 1212, "concrete_factors_nen.html")        \
  X(ConcreteFactorsNenWindow, 1214, "concrete_factors_nen.html")  \
  X(ConcreteFactorsEn, 1216, "concrete_factors_en.html")          \
  X(EulerBucklingData, 10002, "euler_buckling_data.html")         \
  X(TimberData, 10012, "timber_data.html")                        \
  X(BeamProperties3D, 3070, "beam_properties_3d.html")            \
  X(BeamMaterial3D, 3080, "beam_material_3d.html")                \
  X(WarpingSections3D, 4006, "warping_sections_3d.html")          \
  X(BeamGeometry3D, 329, "beam_geometry_3d.html")                 \
  X(BeamShear3D, 999, "beam_shear_3d.html")                       \
  X(BeamCheckMode3D, 4879, "beam_check_mode_3d.html")             \
  X(EulerBuckling3D, 4875, "euler_buckling_3d.html")              \
  X(WindLoads, 4098, "wind_loads.html")                           \
  X(StructuralFactor, 4102, "structural_factor.html")             \
  X(SnowLoads, 4082, "snow_loads.html")                           \
  X(Camera3D, 3040, "camera_3d.html")                             \
  X(Window3D, 3060, "window_3d.html")                             \
  X(Displacements3D, 3460, "displacements_3d.html")               \
  X(NodalLoads3D, 3480, "nodal_loads_3d.html")                    \
  X(BeamLoads3D, 3500, "beam_loads_3d.html")                      \
  X(Geometry3D, 3520, "geometry_3d.html")                         \
  X(Forces3D, 3580, "forces_3d.html")                             \
  X(Eigenmodes3D, 461, "eigenmodes_3d.html")                      \
  X(EigenmodeAnimation3D, 466, "eigenmode_animation_3d.html")     \
  X(MobileLoads2D, 5000, "mobile_loads.html")                     \
  X(MobileLoads3D, 5010, "mobile_loads.html")                     \
  X(UserSectionLibrary, 9726, "user_section_library.html")       \
  X(DesignListSelection, 9727, "design_list_selection.html")     \
  X(About, 1000, "about.html")                                    \
  X(HowItWorks, 9901, "how_it_works.html")                      \
  X(ContinuousBeamWizard, 3013, "continuous_beam_wizard.html")    \
  X(SpringBeamWizard, 3014, "spring_beam_wizard.html")            \
  X(GrillageWizard, 3015, "grillage_wizard.html")                 \
  X(PortalGenerator3D, 3950, "portal_generator_3d.html")          \
  X(PlaneDrawingTool3D, 9736, "plane_drawing_tool_3d.html")     \
  X(NodeCoordinates2D, 9740, "node_coordinates_2d.html")          \
  X(NodeGeneration2D, 9741, "node_generation_2d.html")            \
  X(BeamPositions2D, 315, "beam_positions.html")                  \
  X(BeamPositions3D, 3010, "beam_positions.html")                 \
  X(BeamGeneration, 1230, "beam_generation.html")                 \
  X(BeamSubdivision, 4003, "beam_subdivision.html")               \
  X(ConcentratedMasses2D, 9742, "concentrated_masses_2d.html")    \
  X(Tyings, 9743, "tyings.html")                                  \
  X(NonLinearSettings, 9744, "nonlinear_settings.html")           \
  X(DeviationGeneration, 9745, "deviation_generation.html")       \
  X(FoundationBeams2D, 350, "foundation_beams_2d.html")           \
  X(FoundationGeneration2D, 1140, "foundation_generation_2d.html") \
  X(SpringNodes2D, 9746, "spring_nodes_2d.html")                  \
  X(SpringNodeGeneration2D, 9771, "spring_node_generation_2d.html") \
  X(Supports2D, 325, "supports_2d.html")                         \
  X(Connections2D, 330, "connections_2d.html")                   \
  X(ConnectionGeneration2D, 1260, "connection_generation_2d.html") \
  X(Eccentricities2D, 335, "eccentricities_2d.html")             \
  X(EccentricityGeneration2D, 1210, "eccentricity_generation_2d.html") \
  X(TextAboveOutput, 9747, "text_above_output.html")              \
  X(GeometryWindow2D, 360, "geometry_window_2d.html")             \
  X(BeamLoadChooser2D, 9748, "beam_load_chooser_2d.html")         \
  X(DistributedLoads2D, 9749, "distributed_loads_2d.html")        \
  X(DistributedLoadGeneration2D, 9750, "distributed_load_generation_2d.html") \
  X(ArbitraryLoads2D, 9751, "arbitrary_loads_2d.html")            \
  X(BlockLoadGeneration, 9753, "block_load_generation.html")      \
  X(TriangularLoadGeneration, 1160, "triangular_load_generation.html") \
  X(PointLoadGeneration, 1250, "point_load_generation.html")      \
  X(MomentLoadGeneration, 1240, "moment_load_generation.html")    \
  X(TemperatureLoads2D, 2060, "temperature_loads_2d.html")        \
  X(TemperatureLoadGeneration2D, 1270, "temperature_load_generation_2d.html") \
  X(NodalLoads2D, 340, "nodal_loads_2d.html")                     \
  X(NodalLoadGeneration2D, 1220, "nodal_load_generation_2d.html") \
  X(BaseLoadCases, 308, "base_load_cases.html")                   \
  X(LoadCombinations, 309, "load_combinations.html")              \
  X(NodeCoordinates3D, 3000, "node_coordinates_3d.html")          \
  X(NodeGeneration3D, 3240, "node_generation_3d.html")            \
  X(Supports3D, 3150, "supports_3d.html")                         \
  X(HingeCodes3D, 3130, "hinge_codes_3d.html")                    \
  X(HingeCodeGeneration3D, 3200, "hinge_code_generation_3d.html") \
  X(Eccentricities3D, 337, "eccentricities_3d.html")              \
  X(EccentricityGeneration3D, 1211, "eccentricity_generation_3d.html") \
  X(SpringNodes3D, 9756, "spring_nodes_3d.html")                  \
  X(SpringNodeGeneration3D, 9757, "spring_node_generation_3d.html") \
  X(FoundationBeams3D, 9758, "foundation_beams_3d.html")          \
  X(FoundationGeneration3D, 9759, "foundation_generation_3d.html") \
  X(ConcentratedMasses3D, 9760, "concentrated_masses_3d.html")    \
  X(NodalLoadInput3D, 9761, "nodal_loads_3d_window.html")         \
  X(NodalLoadGeneration3D, 9762, "nodal_load_generation_3d.html") \
  X(TemperatureLoads3D, 9764, "temperature_loads_3d.html")        \
  X(TemperatureLoadGeneration3D, 9765, "temperature_load_generation_3d.html") \
  X(DistributedLoadGeneration3D, 9766, "distributed_load_generation_3d.html") \
  X(DistributedLoads3D, 9767, "distributed_loads_3d.html")        \
  X(PointLoads3D, 4080, "point_loads_3d.html")                    \
  X(PointLoadGeneration3D, 4070, "point_load_generation_3d.html") \
  X(BeamLoadChooser3D, 9768, "beam_load_chooser_3d.html")         \
  X(GraphicalBeamLoads3D, 9769, "graphical_beam_loads_3d.html")   \
  X(GraphicalNodalForce3D, 9770, "graphical_nodal_force_3d.html")

// Each enumerator's value is its context number, which is why a plain cast turns a topic into its
// number and HelpTopicOf can compare the two. The fixed type int lets any int be cast to
// HelpTopic, listed or not, so a number from outside must go through HelpTopicOf instead of a
// cast. A number may stand in one row only: the enum would accept it twice, the two names would
// then be equal, and the lookups would stop at the first of the two rows.
enum class HelpTopic : int {
// Turns one row into one enumerator and drops the page: the row of Units becomes Units = 1153,
// with the comma included. The comma after the last row is allowed in an enum. A name used twice,
// or one that is no valid identifier, stops the build here. The helper is undefined right after
// use so that it does not reach the files that include this header, while the list macro stays
// defined because the topic table expands it again with a helper of its own.
#define QUORV_HELP_TOPIC_ENUM(name, number, page) name = number,
  // As every row brings its own number, moving a row changes no enumerator's value, only its place
  // in the table. The first row is the exception to moving freely: HelpPageOf falls back on it, so
  // Contents has to stay in front. The list is one macro definition held together by the
  // backslashes at the line ends. A row put after the present last one needs a backslash added to
  // the line above it, or the definition ends there and the new row is read as ordinary code.
  QUORV_HELP_TOPICS(QUORV_HELP_TOPIC_ENUM)
#undef QUORV_HELP_TOPIC_ENUM
};

// One row of the list as data, for code that walks the topics or looks one up. The table fills it
// by position, in the order topic, name, page. Name and page have the same type, so swapping them
// here would still compile and would hand out names as page files. Both views point at string
// literals, which last for the whole run, so a copied entry or a returned view stays valid without
// owning any text.
struct HelpTopicEntry {
  // Also the key of both lookups: HelpPageOf compares it as a topic, HelpTopicOf as a number after
  // a cast. The context number therefore needs no field of its own and cannot drift away from the
  // topic.
  HelpTopic topic;
  // The enumerator's own spelling, made from the row by the preprocessor: HelpTopic::Units has the
  // name "Units". Renaming a topic in the list changes this text along with it, and it is the same
  // in every language.
  std::string_view name;
  // The bare file name, the same for both languages; HelpPageResource puts the language's folder
  // in front. For Units, "units.html" becomes ":/help/nl/units.html" with language number 1 and
  // ":/help/en/units.html" with any other, so a page needs the same file name in both folders. It
  // does not identify a topic: BeamPositions2D and BeamPositions3D both hold
  // "beam_positions.html", so a search from page to topic can have several answers.
  std::string_view page;
};

// Every topic, in the order of the list.
std::span<const HelpTopicEntry> AllHelpTopics();
// The page file of a topic (its name within a language's folder).
std::string_view HelpPageOf(HelpTopic topic);
// The topic of a context number read from outside the code (the tips files);
// none for a number of no topic.
std::optional<HelpTopic> HelpTopicOf(int contextNumber);
// The compiled-in page of a topic in the user's language: the Dutch pages for
// LanguageNo 1, the English pages for every other language.
std::string HelpPageResource(HelpTopic topic, int languageNo);
// The way back from HelpTopicOf: Units gives 1153, and 1153 gives Units again. It reads the number
// from the enum value itself, without the table, so a value cast from an unlisted number comes
// back unchanged, where HelpTopicOf would give none. Zero is a real topic, Contents, and must not
// be used to mean that there is no topic; the empty optional of HelpTopicOf says that.
inline int HelpContextNumber(HelpTopic topic) { return static_cast<int>(topic); }

}  // namespace quorv
