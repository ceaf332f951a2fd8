// Drag of a lifting surface: zero-lift drag from turbulent skin friction,
// thickness and the lifting-surface correction, plus the drag due to lift by
// the method of the planform code; and the two fitted charts of skin friction
// and leading-edge suction that the drag methods share.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Lift and lift-slope factor of a surface mounted on a body, against the body
// width over the theoretical semi-span.
// chart-data: published
constexpr Chart1 fig_4_3_1_2_10_A{"4.3.1.2-10-A", "CDRAG",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1, 1.08, 1.16, 1.26, 1.36, 1.46, 1.56, 1.67, 1.78, 1.89, 2}, {0, 0}};

// Exponent of the cutoff Reynolds number against Mach.
// chart-data: published
constexpr Chart1 fig_4_1_5_1_27{"4.1.5.1-27", "CDRAG", {0, 1, 2, 3},
    {1.5778, 1.67221, 1.98509, 2.28874}, {0, 0}};

// Lifting-surface correction: Mach curves against the cosine of the
// maximum-thickness-line sweep; the whole surface or its outboard panel, and
// the inboard panel of a two-panel planform.
// chart-data: interpolated
constexpr Chart2 fig_4_1_5_1_28_B{"4.1.5.1-28-B", "CDRAG",
    {0.9, 0.8, 0.6, 0.25}, {0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1},
    {     {1.1, 1.126, 1.152, 1.178, 1.204, 1.23, 1.256, 1.282, 1.308, 1.334, 1.36},
     {1.0554, 1.0814, 1.1074, 1.1334, 1.1594, 1.1854, 1.2114, 1.2374, 1.2634, 1.2894, 1.3154},
     {0.9662, 0.9922, 1.0182, 1.0442, 1.0702, 1.0962, 1.1222, 1.1482, 1.1742, 1.2002, 1.2262},
     {0.81, 0.836, 0.862, 0.888, 0.914, 0.94, 0.966, 0.992, 1.018, 1.044, 1.07}}, {0, 0}, {2, 2}};
// chart-data: interpolated
constexpr Chart2 fig_4_1_5_1_28_B_dashed{"4.1.5.1-28-B(DASHED)", "CDRAG",
    {0.9, 0.8, 0.6, 0.25}, {0.45, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1},
    {     {1.2, 1.2582, 1.2727, 1.2873, 1.3018, 1.3164, 1.3309, 1.3455, 1.36},
     {1.1577, 1.215, 1.2294, 1.2437, 1.258, 1.2724, 1.2867, 1.301, 1.3154},
     {1.0731, 1.1287, 1.1427, 1.1566, 1.1705, 1.1844, 1.1983, 1.2122, 1.2262},
     {0.925, 0.9777, 0.9909, 1.0041, 1.0173, 1.0305, 1.0436, 1.0568, 1.07}}, {0, 0}, {0, 0}};

// Leading-edge suction parameter at leading-edge parameters above 130000,
// against the planform parameter.
// chart-data: published
constexpr Chart1 fig_4_1_5_2_53_B{"4.1.5.2-53-B", "CDRAG", {0, 1, 2, 3, 4, 6, 8, 10},
    {0.72956, 0.91078, 0.93209, 0.9453, 0.9585, 0.96226, 0.96601, 0.96977}, {0, 0}};

// Drag increment of a cranked planform: curves of CL over the aspect ratio
// against the exposed aspect ratio.
// chart-data: interpolated
constexpr Chart2 fig_4_1_5_2_54{"4.1.5.2-54", "CDRAG",
    {0.24, 0.22, 0.2, 0.18, 0.16, 0.14, 0.12, 0.11, 0.1, 0.09, 0.08, 0},
    {3, 3.5, 4, 4.5, 5.25, 5.5, 5.75, 6, 6.5, 7, 7.5, 8, 8.5, 9},
    {     {0.07, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18, 0.18},
     {0.0588, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513, 0.1513},
     {0.0486, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125},
     {0.0394, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012, 0.1012},
     {0.0311, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08},
     {0.0238, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613, 0.0613},
     {0.0175, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045, 0.045},
     {0.0147, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378, 0.0378},
     {0.0122, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312, 0.0312},
     {0.0098, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253, 0.0253},
     {0.0078, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {0, 0}, {0, 0}};

// Twist-drag factors v and w: curves of the compressible quarter-chord sweep
// against beta times the exposed aspect ratio, sheets of exposed taper ratio.
// chart-data: interpolated
constexpr Chart3 fig_4_1_5_2_42{"4.1.5.2-42", "CDRAG",
    {60, 45, 30, 0}, {2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 8, 10, 12, 14},
    {0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 1},
    {     {{0.001385, 0.001361, 0.001341, 0.001325, 0.00131, 0.001297, 0.001286, 0.001266, 0.001235, 0.001211, 0.001192, 0.001175},
      {0.000556, 0.000496, 0.000447, 0.000405, 0.000369, 0.000337, 0.000309, 0.00026, 0.000182, 0.000122, 0.000073, 0.000031},
      {-0.000272, -0.000369, -0.000448, -0.000514, -0.000572, -0.000623, -0.000668, -0.000747, -0.000871, -0.000967, -0.001046, -0.001112},
      {-0.00193, -0.002099, -0.002236, -0.002353, -0.002454, -0.002543, -0.002622, -0.00276, -0.002977, -0.003146, -0.003284, -0.0034}},
     {{0.001753, 0.001745, 0.001739, 0.001733, 0.001728, 0.001724, 0.00172, 0.001714, 0.001703, 0.001695, 0.001689, 0.001683},
      {0.000925, 0.00088, 0.000844, 0.000814, 0.000787, 0.000764, 0.000743, 0.000707, 0.00065, 0.000606, 0.00057, 0.00054},
      {0.000096, 0.000016, -0.00005, -0.000105, -0.000154, -0.000196, -0.000234, -0.000299, -0.000403, -0.000483, -0.000549, -0.000604},
      {-0.001562, -0.001714, -0.001839, -0.001944, -0.002035, -0.002116, -0.002188, -0.002313, -0.002509, -0.002662, -0.002786, -0.002892}},
     {{0.001938, 0.001938, 0.001937, 0.001938, 0.001937, 0.001938, 0.001938, 0.001938, 0.001937, 0.001937, 0.001938, 0.001938},
      {0.001109, 0.001073, 0.001043, 0.001018, 0.000997, 0.000977, 0.00096, 0.000931, 0.000884, 0.000848, 0.000819, 0.000794},
      {0.00028, 0.000208, 0.000149, 0.000099, 0.000056, 0.000017, -0.000017, -0.000076, -0.000169, -0.000241, -0.0003, -0.00035},
      {-0.001378, -0.001522, -0.00164, -0.00174, -0.001826, -0.001903, -0.001971, -0.002089, -0.002275, -0.00242, -0.002538, -0.002638}},
     {{0.002122, 0.00213, 0.002136, 0.002142, 0.002147, 0.002151, 0.002155, 0.002161, 0.002172, 0.00218, 0.002186, 0.002192},
      {0.001293, 0.001265, 0.001242, 0.001222, 0.001206, 0.001191, 0.001178, 0.001155, 0.001118, 0.00109, 0.001067, 0.001048},
      {0.000464, 0.0004, 0.000347, 0.000303, 0.000265, 0.000231, 0.0002, 0.000148, 0.000065, 0.000001, -0.000051, -0.000096},
      {-0.001193, -0.00133, -0.001441, -0.001536, -0.001617, -0.001689, -0.001754, -0.001865, -0.002041, -0.002178, -0.002289, -0.002383}},
     {{0.00249, 0.002514, 0.002534, 0.00255, 0.002565, 0.002578, 0.002589, 0.002609, 0.00264, 0.002664, 0.002683, 0.0027},
      {0.001661, 0.001649, 0.001639, 0.001631, 0.001624, 0.001617, 0.001612, 0.001602, 0.001586, 0.001574, 0.001565, 0.001556},
      {0.000833, 0.000784, 0.000745, 0.000712, 0.000683, 0.000657, 0.000635, 0.000595, 0.000533, 0.000485, 0.000446, 0.000413},
      {-0.000825, -0.000945, -0.001044, -0.001127, -0.001199, -0.001263, -0.001319, -0.001418, -0.001573, -0.001693, -0.001792, -0.001875}},
     {{0.002858, 0.002898, 0.002931, 0.002959, 0.002983, 0.003004, 0.003023, 0.003056, 0.003108, 0.003148, 0.003181, 0.003208},
      {0.00203, 0.002034, 0.002037, 0.00204, 0.002042, 0.002044, 0.002046, 0.002049, 0.002055, 0.002059, 0.002062, 0.002065},
      {0.001201, 0.001169, 0.001142, 0.00112, 0.001101, 0.001084, 0.001069, 0.001043, 0.001001, 0.000969, 0.000943, 0.000921},
      {-0.000457, -0.000561, -0.000646, -0.000718, -0.000781, -0.000836, -0.000885, -0.00097, -0.001105, -0.001209, -0.001295, -0.001367}},
     {{0.003227, 0.003283, 0.003329, 0.003368, 0.003401, 0.003431, 0.003457, 0.003503, 0.003576, 0.003632, 0.003678, 0.003717},
      {0.002398, 0.002418, 0.002434, 0.002448, 0.00246, 0.002471, 0.00248, 0.002497, 0.002523, 0.002543, 0.002559, 0.002573},
      {0.001569, 0.001553, 0.00154, 0.001529, 0.001519, 0.001511, 0.001503, 0.00149, 0.001469, 0.001453, 0.00144, 0.001429},
      {-0.000088, -0.000177, -0.000249, -0.00031, -0.000363, -0.000409, -0.000451, -0.000523, -0.000637, -0.000725, -0.000797, -0.000858}},
     {{0.003779, 0.003859, 0.003925, 0.00398, 0.004029, 0.004071, 0.004109, 0.004174, 0.004278, 0.004358, 0.004424, 0.004479},
      {0.00295, 0.002995, 0.003031, 0.003061, 0.003088, 0.003111, 0.003132, 0.003168, 0.003225, 0.003269, 0.003305, 0.003335},
      {0.002122, 0.00213, 0.002136, 0.002142, 0.002147, 0.002151, 0.002155, 0.002161, 0.002172, 0.00218, 0.002186, 0.002192},
      {0.000464, 0.0004, 0.000347, 0.000303, 0.000265, 0.000231, 0.0002, 0.000148, 0.000065, 0.000001, -0.000051, -0.000096}},
     {{0.0047, 0.00482, 0.004919, 0.005002, 0.005074, 0.005138, 0.005194, 0.005293, 0.005448, 0.005568, 0.005667, 0.00575},
      {0.003871, 0.003956, 0.004024, 0.004083, 0.004133, 0.004178, 0.004217, 0.004286, 0.004395, 0.004479, 0.004548, 0.004606},
      {0.003043, 0.003091, 0.00313, 0.003163, 0.003192, 0.003218, 0.00324, 0.00328, 0.003342, 0.00339, 0.003429, 0.003463},
      {0.001385, 0.001361, 0.001341, 0.001325, 0.00131, 0.001297, 0.001286, 0.001266, 0.001235, 0.001211, 0.001192, 0.001175}}}, {0, 2}, {2, 2}, {0, 0}};
// chart-data: interpolated
constexpr Chart3 fig_4_1_5_2_48{"4.1.5.2-48", "CDRAG",
    {0, 30, 45, 60}, {2, 3, 4, 5, 6, 7, 8, 10, 12, 14},
    {0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 1},
    {     {{0.00084, 0.001023, 0.001153, 0.001254, 0.001337, 0.001407, 0.001467, 0.001568, 0.00165, 0.00172},
      {0.000848, 0.000993, 0.001097, 0.001177, 0.001243, 0.001298, 0.001346, 0.001426, 0.001492, 0.001548},
      {0.000851, 0.000978, 0.001069, 0.001138, 0.001196, 0.001244, 0.001286, 0.001356, 0.001413, 0.001461},
      {0.000855, 0.000963, 0.00104, 0.0011, 0.001149, 0.00119, 0.001225, 0.001285, 0.001334, 0.001375}},
     {{0.000842, 0.001017, 0.001141, 0.001237, 0.001316, 0.001382, 0.00144, 0.001536, 0.001615, 0.001682},
      {0.000849, 0.000987, 0.001084, 0.00116, 0.001222, 0.001274, 0.001319, 0.001395, 0.001457, 0.001509},
      {0.000853, 0.000972, 0.001056, 0.001121, 0.001175, 0.00122, 0.001259, 0.001324, 0.001378, 0.001423},
      {0.000857, 0.000957, 0.001028, 0.001083, 0.001128, 0.001166, 0.001199, 0.001254, 0.001299, 0.001337}},
     {{0.000843, 0.001013, 0.001135, 0.001229, 0.001305, 0.00137, 0.001427, 0.001521, 0.001598, 0.001662},
      {0.00085, 0.000983, 0.001078, 0.001151, 0.001211, 0.001262, 0.001306, 0.001379, 0.001439, 0.00149},
      {0.000854, 0.000968, 0.00105, 0.001113, 0.001164, 0.001208, 0.001246, 0.001309, 0.00136, 0.001404},
      {0.000857, 0.000953, 0.001021, 0.001074, 0.001117, 0.001154, 0.001185, 0.001238, 0.001281, 0.001318}},
     {{0.000843, 0.00101, 0.001128, 0.00122, 0.001295, 0.001358, 0.001413, 0.001505, 0.00158, 0.001643},
      {0.000851, 0.00098, 0.001072, 0.001143, 0.001201, 0.00125, 0.001293, 0.001364, 0.001422, 0.001471},
      {0.000855, 0.000965, 0.001043, 0.001104, 0.001154, 0.001196, 0.001232, 0.001293, 0.001343, 0.001385},
      {0.000858, 0.00095, 0.001015, 0.001066, 0.001107, 0.001142, 0.001172, 0.001222, 0.001263, 0.001298}},
     {{0.000845, 0.001003, 0.001116, 0.001203, 0.001274, 0.001334, 0.001386, 0.001474, 0.001545, 0.001605},
      {0.000853, 0.000973, 0.001059, 0.001126, 0.00118, 0.001226, 0.001266, 0.001332, 0.001387, 0.001432},
      {0.000856, 0.000958, 0.001031, 0.001087, 0.001133, 0.001172, 0.001205, 0.001262, 0.001307, 0.001346},
      {0.00086, 0.000943, 0.001002, 0.001048, 0.001086, 0.001118, 0.001145, 0.001191, 0.001228, 0.00126}},
     {{0.000847, 0.000997, 0.001103, 0.001186, 0.001253, 0.00131, 0.00136, 0.001442, 0.00151, 0.001567},
      {0.000854, 0.000967, 0.001047, 0.001108, 0.001159, 0.001202, 0.001239, 0.001301, 0.001351, 0.001394},
      {0.000858, 0.000952, 0.001018, 0.00107, 0.001112, 0.001148, 0.001179, 0.00123, 0.001272, 0.001308},
      {0.000862, 0.000937, 0.00099, 0.001031, 0.001065, 0.001093, 0.001118, 0.001159, 0.001193, 0.001222}},
     {{0.000848, 0.00099, 0.001091, 0.001169, 0.001232, 0.001286, 0.001333, 0.001411, 0.001474, 0.001528},
      {0.000856, 0.00096, 0.001034, 0.001091, 0.001138, 0.001178, 0.001212, 0.001269, 0.001316, 0.001356},
      {0.00086, 0.000945, 0.001006, 0.001053, 0.001091, 0.001124, 0.001152, 0.001199, 0.001237, 0.00127},
      {0.000863, 0.00093, 0.000977, 0.001014, 0.001044, 0.001069, 0.001091, 0.001128, 0.001158, 0.001183}},
     {{0.000851, 0.00098, 0.001072, 0.001143, 0.001201, 0.00125, 0.001293, 0.001364, 0.001422, 0.001471},
      {0.000858, 0.00095, 0.001015, 0.001066, 0.001107, 0.001142, 0.001172, 0.001222, 0.001263, 0.001298},
      {0.000862, 0.000935, 0.000987, 0.001027, 0.00106, 0.001087, 0.001111, 0.001152, 0.001184, 0.001212},
      {0.000866, 0.00092, 0.000958, 0.000988, 0.001013, 0.001033, 0.001051, 0.001081, 0.001105, 0.001126}},
     {{0.000855, 0.000963, 0.00104, 0.0011, 0.001149, 0.00119, 0.001225, 0.001285, 0.001334, 0.001375},
      {0.000862, 0.000933, 0.000984, 0.001023, 0.001054, 0.001081, 0.001105, 0.001144, 0.001176, 0.001203},
      {0.000866, 0.000918, 0.000955, 0.000984, 0.001007, 0.001027, 0.001044, 0.001073, 0.001096, 0.001116},
      {0.00087, 0.000903, 0.000927, 0.000945, 0.00096, 0.000973, 0.000984, 0.001002, 0.001017, 0.00103}}}, {0, 2}, {2, 2}, {0, 0}};

// Fifth-degree fits in log10 of the Reynolds number (no constant term) of the
// turbulent flat-plate skin friction, at Mach 0, 0.3, 0.7, 0.9, 1, 1.5, 2, 2.5, 3.
// chart-data: published
constexpr float kCfMach[9] = {0, 0.3f, 0.7f, 0.9f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
// Row k belongs to kCfMach[k] and runs from the fifth power down to the first, the order poly5
// expects. A new row needs its Mach number at the same index and new loop bounds in FIG26.
constexpr float kCfFit[9][5] = {
    {4.12963E-06f, -0.000136204f, 0.0017162f, -0.00988935f, 0.0223641f},
    {3.92725E-06f, -0.00013037f, 0.00165388f, -0.00959519f, 0.0218366f},
    {4.55853E-06f, -0.000148715f, 0.00185005f, -0.010503f, 0.0233437f},
    {4.49735E-06f, -0.000147407f, 0.00183955f, -0.0104587f, 0.0232398f},
    {4.11442E-06f, -0.000136505f, 0.00172383f, -0.00991294f, 0.0222626f},
    {4.51587E-06f, -0.000147222f, 0.0018252f, -0.0102911f, 0.022622f},
    {4.61971E-06f, -0.000148773f, 0.00181973f, -0.0101084f, 0.0218584f},
    {4.53836E-06f, -0.000144676f, 0.00174944f, -0.00959421f, 0.0204571f},
    {3.86772E-06f, -0.000123287f, 0.00149335f, -0.00822227f, 0.0176472f}};

// Fifth-degree fits in log10 of the leading-edge parameter (no constant term)
// of the suction parameter, at planform parameters 0, 1, 2, 4, 10.
// chart-data: published
constexpr float kSuctionX[5] = {0, 1, 2, 4, 10};
// Rows pair with kSuctionX by index, highest power first. The last row also serves planform
// parameters outside the range 0 to 10.
constexpr float kSuctionFit[5][5] = {
    {0.00898425f, -0.138262f, 0.718213f, -1.32167f, 0.493821f},
    {0.00450351f, -0.064239f, 0.263365f, -0.0904994f, -0.735445f},
    {0.0060128f, -0.08858f, 0.410583f, -0.489542f, -0.317567f},
    {0.0107637f, -0.167056f, 0.893775f, -1.80535f, 1.02609f},
    {0.00848758f, -0.130342f, 0.67405f, -1.22853f, 0.471355f}};

// Horner's scheme with a final multiplication by l in place of a constant term, so the result is
// zero at l = 0, which is an argument of 1 before the logarithm.
float poly5(const float (&c)[5], float l) {
  return ((((c[0] * l + c[1]) * l + c[2]) * l + c[3]) * l + c[4]) * l;
}

// Ends of the correction charts as the lifting-surface drag reads them.
constexpr ZeroLiftEnds kSurfaceEnds{0, -1, 0, 0, -1, 0, 0, 0};

// Callers choose the end codes on the Mach axis, while both ends of the cosine axis are fixed at
// code 2. The 4 by 11 type fits the solid chart alone; the dashed one has 9 columns and is read
// directly in zero_lift_drag.
float correction(const Chart2<4, 11>& c, float mach, float cosw, int lt, int rt,
                 std::string_view routid) {
  return TLINEX(c.x1, c.x2, c.values(), mach, cosw, lt, 2, rt, 2, c.fig, routid);
}

// Above 130000 the suction no longer depends on rr, just on the planform parameter x. A value of
// exactly 130000 still goes to the fitted curves.
float suction(float rr, float x) {
  return rr > 130000.0f ? TBFUNX(x, fig_4_1_5_2_53_B).y : FIG53A(rr, x);
}

// Picks the B part out of the surface record, so that the wing and the horizontal tail go through
// the same CDRAG with their own records.
void drag_step(View<lay::Surf> g, View<lay::WhD> d, CView<lay::SurfI> in, View<lay::Block> r) {
  CDRAG(g, g.sub(surf::B), d, in, r);
}

}  // namespace

// Evaluates the fitted curve at or below the Mach number and the next one up, then interpolates
// linearly in Mach. The Reynolds number must be positive for the logarithm; zero_lift_drag checks
// this before calling.
float FIG26(float re, float mach) {
  const float l = std::log10(re);
  int k = -1;
  // Intervals include their lower end and exclude their upper one, so Mach 0.9 picks k = 3 and not
  // 2. Stopping at 8 keeps i + 1 inside the nine Mach numbers.
  for (int i = 0; i < 8; ++i)
    if (kCfMach[i] <= mach && mach < kCfMach[i + 1]) k = i;
  // No interval matched: Mach 3 and above, or below 0, takes the Mach 3 curve unchanged.
  if (k < 0) return poly5(kCfFit[8], l);
  const float fk = poly5(kCfFit[k], l);
  // Up to 0.02 above a curve's Mach number that curve is used alone: Mach 0.31 returns the 0.3
  // curve.
  if (mach - kCfMach[k] <= 0.02f) return fk;
  const float fk1 = poly5(kCfFit[k + 1], l);
  // At Mach 0.5 the weight is (0.5 - 0.3) / (0.7 - 0.3) = 0.5, the mean of the 0.3 and 0.7 curves.
  return fk + (fk1 - fk) * (mach - kCfMach[k]) / (kCfMach[k + 1] - kCfMach[k]);
}

// Works like FIG26, with the leading-edge parameter rr inside the logarithm and the planform
// parameter x choosing the curves.
float FIG53A(float rr, float x) {
  // Zero has no logarithm; no leading-edge radius or no Reynolds number means no suction.
  if (rr == 0.0f) return 0.0f;
  const float l = std::log10(rr);
  // Starting value for an x that no interval below takes, which is 10 or more, or a negative one.
  float r = poly5(kSuctionFit[4], l);
  for (int j = 0; j < 4; ++j) {
    if (kSuctionX[j] <= x && x < kSuctionX[j + 1]) {
      const float pj = poly5(kSuctionFit[j], l);
      if (std::fabs(x - kSuctionX[j]) <= 0.001f) {
        r = pj;
      } else {
        const float pj1 = poly5(kSuctionFit[j + 1], l);
        // Linear between neighbouring curves: x = 3 lies halfway from 2 to 4 and gives their mean.
        r = pj + (pj1 - pj) * (x - kSuctionX[j]) / (kSuctionX[j + 1] - kSuctionX[j]);
      }
      break;
    }
  }
  // The fits can dip below zero, while a suction share may not, so negative results become 0.
  return r < 0.0f ? 0.0f : r;
}

float cutoff_reynolds(float lk, float mach, std::string_view routid) {
  const float y = TBFUNX(mach, fig_4_1_5_1_27, routid).y;
  // At Mach 1 the chart gives 1.67221; with lk = 100000 the cutoff is 10^(1.67221 + 5 * 1.0482) =
  // 10^6.913, about 8.2 million.
  return std::pow(10.0f, y) * std::pow(lk, 1.0482f);
}

// Returns the zero-lift drag coefficient on the reference area and leaves the intermediate values
// in d. The caller supplies the chart end codes in e, so different drag methods can share the
// calculation. RNCUR must be set in the surface record first.
float zero_lift_drag(View<lay::SurfA> g, View<lay::WhD> d, CView<lay::SurfI> in, bool straight,
                     float mach, const ZeroLiftEnds& e, std::string_view routid) {
  const float sref_ = sref();
  const float rn = g.r(surf::RNCUR);
  d.set(whaero::LROUGH, 12.0f * g.r(surf::MACEXP) / st().option.r(option::ROUGFC));
  // One cutoff, based on the exposed mean chord, applies to both panels of a two-panel planform as
  // well.
  const float rcut = cutoff_reynolds(d.r(whaero::LROUGH), mach, routid);
  // Drag of one panel: area, chord, thickness, thickness position, correction.
  auto panel = [&](float s, float c, float t, float x, float rls, Wd<lay::WhD> wcf,
                   Wd<lay::WhD> wre) {
    // Roughness caps the Reynolds number: past rcut a longer chord or faster flow no longer lowers
    // the skin friction. RNCUR is per unit of length, hence the multiplication by the chord.
    const float re = std::fmin(rn * c, rcut);
    // A panel without chord (the inboard panel of a pointed break) has no
    // area and no skin friction.
    const float cf = re > 0.0f ? FIG26(re, mach) : 0.0f;
    // The destination words come in as arguments so that the inboard and outboard panels keep
    // separate friction coefficients and Reynolds numbers.
    d.set(wcf, cf);
    d.set(wre, re);
    // The linear thickness term is larger when the maximum thickness lies ahead of 30 percent of
    // the chord; exactly 0.3 takes 1.2.
    const float lt = x < 0.3f ? 2.0f : 1.2f;
    // Counts both faces of the panel, then scales to the reference area. A thickness of 0.12 at
    // 0.4 chord gives the factor 1 + 0.144 + 0.0207 = 1.165.
    return 2.0f * s / sref_ * rls * cf * (1.0f + lt * t + 100.0f * t * t * t * t);
  };
  float cd0;
  if (straight) {
    const float rls =
        correction(fig_4_1_5_1_28_B, mach, g.angle(surf::SWTM).cos(), e.mach_lt, e.mach_rt, routid);
    d.set(whaero::RLS, rls);
    d.set(whaero::RCUT, rcut);
    cd0 = panel(g.r(surf::SEXP), g.r(surf::MACEXP), in.r(surfi::TOVC), in.r(surfi::XOVC), rls,
                whaero::CF, whaero::RN);
  } else {
    d.set(whaero::RCUTI, rcut);
    d.set(whaero::RCUTO, rcut);
    const auto& dc = fig_4_1_5_1_28_B_dashed;
    // The inboard panel reads the dashed chart with its own four end codes. The outboard panel
    // below shares the solid chart with straight planforms, but with separate Mach end codes.
    const float rli = TLINEX(dc.x1, dc.x2, dc.values(), mach, g.angle(surf::SWTMI).cos(), e.dash_mach_lt,
                             e.dash_cos_lt, e.dash_mach_rt, e.dash_cos_rt, dc.fig, routid);
    const float rlo = correction(fig_4_1_5_1_28_B, mach, g.angle(surf::SWTMO).cos(), e.out_mach_lt,
                                 e.out_mach_rt, routid);
    d.set(whaero::RLSI, rli);
    d.set(whaero::RLSO, rlo);
    const float cdi = panel(g.r(surf::SEXIN), g.r(surf::MACEXI), in.r(surfi::TOVC),
                            in.r(surfi::XOVC), rli, whaero::CFI, whaero::RNI);
    const float cdo = panel(g.r(surf::SOUTB), g.r(surf::MACOUT), in.r(surfi::TOVCO),
                            in.r(surfi::XOVCO), rlo, whaero::CFO, whaero::RNO);
    d.set(whaero::CD0I, cdi);
    d.set(whaero::CD0O, cdo);
    // The panel coefficients can simply be added because both already refer to the reference area.
    cd0 = cdi + cdo;
  }
  d.set(whaero::CD0, cd0);
  return cd0;
}

// Fills the drag curve of one surface from its lift curve. CL and CLA must be in r, and the
// geometry, ALOCAL and BETA in g and b, before the call. CD goes back into r, working values into
// d and the zero-lift drag into b.
void CDRAG(View<lay::SurfA> g, View<lay::SurfB> b, View<lay::WhD> d, CView<lay::SurfI> in,
           View<lay::Block> r) {
  const int n = angle_count();
  const float sref_ = sref();
  const float mach = mach_now();
  const float beta = b.r(surf::BETA);
  const float rn = g.r(surf::RNCUR);
  const float sexp = g.r(surf::SEXP);
  const float arexp = g.r(surf::AREXP);
  const bool straight = is_type(in, "STRA");
  d.set(whaero::ONE, 1.0f);
  // Reynolds numbers of the leading-edge radius, from radius over chord times chord. They are
  // stored for every planform, and the cranked case reads them back from d further down.
  d.set(whaero::RLERI, g.r(surf::MACEXI) * in.r(surfi::LERI) * rn);
  d.set(whaero::RLERO, g.r(surf::MACOUT) * in.r(surfi::LERO) * rn);
  // Unswept leading edges are taken as barely swept; the record keeps its zero.
  auto tangent = [&](Ang<lay::SurfA> a) {
    float t = g.angle(a).tan();
    // The tangent is a divisor in the leading-edge parameter. An unswept edge would divide by
    // zero; 1.0e-5 instead makes the parameter very large, which normally sends suction() to its
    // chart for values above 130000.
    return t == 0.0f ? 1.0e-5f : t;
  };
  const float tle = tangent(surf::SWLE), tli = tangent(surf::SWLEI), tlo = tangent(surf::SWLEO);
  // On a body the lift and its slope carry the body factor for the drag only.
  float f = 1.0f;
  if (st().flolog.ival(flolog::LBODY) == 1) {
    const float sspn = in.r(surfi::SSPN);
    // A semi-span of 10 with 8 exposed gives a body share of 0.2 and a factor of 1.16. The exposed
    // semi-span equal to the full one gives 1.
    f = TBFUNX((sspn - in.r(surfi::SSPNE)) / sspn, fig_4_3_1_2_10_A).y;
  }
  const float cla = r.r(iom::CLA) * f;

  // Comes before the planform check because an unrecognised planform still gets its zero-lift
  // drag.
  const float cd0 = zero_lift_drag(g, d, in, straight, mach, kSurfaceEnds, "CDRAG");
  // Lift slope per radian on the exposed area, divided by the exposed aspect ratio. RAD converts
  // from per degree, and sref_ / sexp changes the area.
  const float gfac = RAD * sref_ * cla / (sexp * arexp);

  enum class Kind { Straight, Cranked, Tangent, None } kind = Kind::None;
  if (straight) kind = Kind::Straight;
  else if (is_type(in, "CRAN")) kind = Kind::Cranked;
  else if (is_type(in, "DOUB") || is_type(in, "CURV")) kind = Kind::Tangent;
  // An unrecognised planform type stops here: CD0SRF is stored, while CD, CDL and the last-angle
  // words keep what they held.
  if (kind == Kind::None) {
    b.set(surf::CD0SRF, cd0);
    return;
  }

  float e = 0.0f, v = 0.0f, w = 0.0f, theta = 0.0f;
  if (kind == Kind::Straight) {
    const float cle = g.angle(surf::SWLE).cos();
    const float mc = mach * cle;
    // Uses the Mach number normal to the leading edge, which must stay below 1 for the square root
    // to be real. At Mach 0.8 and 30 degrees of sweep, mc is 0.693 and the root 0.721.
    const float rr = std::sqrt(1.0f - mc * mc) * g.r(surf::MACEXP) * in.r(surfi::LERI) * rn /
                     std::fabs(tle);
    const float x = g.r(surf::TAPEXP) * arexp / cle;
    const float rs = suction(rr, x);
    // Span efficiency from the suction share rs: full suction, rs = 1, cancels gfac and gives 1.1,
    // while no suction leaves 1.1 * gfac / PI.
    e = 1.1f * gfac / (PI * (1.0f - rs) + gfac * rs);
    // Sweep in degrees after the compressibility correction, as the twist charts expect: 30
    // degrees at beta = 0.8 becomes atan(0.577 / 0.8), about 35.8 degrees. Beta must not be zero.
    const float lb = RAD * std::atan(g.angle(surf::SWC4).tan() / beta);
    const float ba = beta * arexp;
    v = TLIN3X(fig_4_1_5_2_42, lb, ba, g.r(surf::TAPEXP));
    w = TLIN3X(fig_4_1_5_2_48, lb, ba, g.r(surf::TAPEXP));
    // This is 2 * PI times the twist in radians, a lift-like quantity and not an angle: -3 degrees
    // gives -0.329.
    theta = 2.0f * in.r(surfi::TWISTA) * PI / RAD;
    d.set(whaero::RLER, g.r(surf::MACEXP) * in.r(surfi::LERI) * rn);
    d.set(whaero::LEPAR, rr);
    d.set(whaero::TAPAR, x);
    d.set(whaero::SUCTS, rs);
    d.set(whaero::E, e);
    d.set(whaero::BAREXP, ba);
    d.set(whaero::TWW, w);
    d.set(whaero::TWV, v);
  } else if (kind == Kind::Cranked) {
    const float ci = g.angle(surf::SWLEI).cos(), co = g.angle(surf::SWLEO).cos();
    const float mi = mach * ci, mo = mach * co;
    // RLERI already holds chord, radius and Reynolds number, so the parameter needs just the Mach
    // root and the sweep tangent.
    const float rri = std::sqrt(1.0f - mi * mi) * d.r(whaero::RLERI) / std::fabs(tli);
    const float rro = std::sqrt(1.0f - mo * mo) * d.r(whaero::RLERO) / std::fabs(tlo);
    // The inboard panel is read at planform parameter 0; the outboard one uses its own taper
    // ratio, aspect ratio and sweep.
    const float rsi = suction(rri, 0.0f);
    const float rso = suction(rro, g.r(surf::TAPOUT) * g.r(surf::AROUTB) / co);
    const float si = g.r(surf::SSPNIE) / in.r(surfi::SSPNE);
    // Weights the suctions by exposed semi-span: 4 inboard out of 10 gives 0.4 * rsi + 0.6 * rso.
    const float rs = (1.0f - si) * rso + si * rsi;
    // Same form as for the straight planform but without the factor 1.1, so full suction gives an
    // efficiency of 1.
    e = gfac / (PI * (1.0f - rs) + gfac * rs);
    d.set(whaero::SUCT, rs);
    d.set(whaero::SUCTO, rso);
    d.set(whaero::SUCTI, rsi);
    d.set(whaero::LEPARO, rro);
    d.set(whaero::LEPARI, rri);
    d.set(whaero::E, e);
  }
  // Declared outside the loop because the values from the last angle are stored after it.
  float cdi = 0.0f, cd = cd0;
  for (int i = 0; i < n; ++i) {
    const float cl0 = r.r(iom::CL + i);
    if (is_marker(cl0)) {
      // No lift at this angle, so no drag due to lift either.
      cdi = cd = cl0;
    } else {
      // The body factor enters the drag through this local copy; the lift curve in r stays as it
      // was for later readers.
      const float cl = cl0 * f;
      const float alpha = b.r(surf::ALOCAL + i);
      switch (kind) {
        case Kind::Straight:
          // Three parts: lift squared, twist times lift, and twist squared, the last present even
          // at zero lift. With no twist, equal areas, cl = 0.5, aspect ratio 5 and e = 0.9, the
          // first gives 0.25 / 14.14 = 0.0177.
          cdi = sref_ * cl * cl / (PI * arexp * e * sexp) + v * theta * cl +
                theta * theta * (w / beta) * sexp / sref_;
          break;
        case Kind::Cranked: {
          // The chart key is lift on the exposed area over the aspect ratio. Its curves start at
          // zero, so negative lift enters by magnitude. DCD54 ends up holding the last angle that
          // had lift data.
          const float dcd = TLINEX(fig_4_1_5_2_54, sref_ * std::fabs(cl) / (arexp * sexp), arexp);
          d.set(whaero::DCD54, dcd);
          // The chart increment is on the exposed area and is multiplied by sexp / sref_; the
          // lift-squared term needs the inverse ratio because cl is already on the reference area.
          cdi = sexp * dcd / sref_ + sref_ * cl * cl / (arexp * PI * e * sexp);
          break;
        }
        default: {
          // No value at a right angle, where the tangent has none.
          const float ca = std::cos(alpha * DEGRAD);
          // Double-delta and curved planforms lean the lift back by the angle of attack: cl = 0.5
          // at 10 degrees gives 0.95 * 0.5 * 0.176 = 0.084.
          cdi = std::fabs(ca) < 1.0e-6f ? NOTAPL : 0.95f * cl * std::tan(alpha * DEGRAD);
          break;
        }
      }
      // NOTAPL is a marker and not a quantity, so it is passed on; adding cd0 would turn it into
      // an ordinary-looking number.
      cd = cdi == NOTAPL ? NOTAPL : cd0 + cdi;
    }
    r.set(iom::CD + i, cd);
    d.set(whaero::CDL + i, cdi);
  }
  // With no angles there is no last value, and the two words stay untouched.
  if (n > 0) {
    d.set(whaero::CDILST, cdi);
    d.set(whaero::CDLST, cd);
  }
  // For the wing, M09O11 later hands this value to DYPRLS to size the wake at the tail, so the
  // wing's drag step has to run before it.
  b.set(surf::CD0SRF, cd0);
}

// Drag step of the wing: geometry from WINGD and WINGI, working values in the D part of WHAERO,
// and lift read from and drag written to IWING.
void M03O03() {
  st().overly.seti(overly::IOVLY, 3);
  drag_step(st().wingd, st().whaero.sub(whaero::D), st().wingi, st().iwing);
}

// The same step for the horizontal tail. Its working values go to DHT, a separate part of WHAERO,
// so the two steps do not share result words.
void M05O05() {
  st().overly.seti(overly::IOVLY, 5);
  drag_step(st().htdata, st().whaero.sub(whaero::DHT), st().hti, st().iht);
}

}  // namespace veldor
