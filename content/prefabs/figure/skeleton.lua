-- The measures of the cut-out figure, in picture pixels with y up, and the geometry that poses its limbs.
local skeleton = {
  hips = 48, thigh = 22, shin = 19, ankle = 9, arm = 18,
  neck = { 2, 39 }, shoulder = { -2, 32 },
  far_shoulder = { 10, 0 }, -- from the near one
  stance = { Near = -12, Far = 11 }, -- where each foot stands
}

--- Pixels as world units.
function skeleton.at(x, y)
  return { x / 25, y / 25 }
end

--- The rotations of two hanging bones that put the tip of the second at (x, y) from the root of the first.
--- `bend` is 1 for a joint that points forwards (a knee) and -1 for one that points back (an elbow).
function skeleton.reach(x, y, first, second, bend)
  local span = math.min(math.sqrt(x * x + y * y), first + second - 0.01)
  local at_root = math.acos((first ^ 2 + span ^ 2 - second ^ 2) / (2 * first * span))
  local at_joint = math.acos((first ^ 2 + second ^ 2 - span ^ 2) / (2 * first * second))
  return math.deg(math.atan(x, -y) + bend * at_root), -bend * (180 - math.deg(at_joint))
end

--- The rotations of thigh, shin and foot for a foot `x` ahead of the hips and `lift` off the ground, toes up by `tilt`.
function skeleton.leg(x, lift, tilt, hips_rise)
  local drop = skeleton.hips + hips_rise - skeleton.ankle - lift
  local thigh, shin = skeleton.reach(x, -drop, skeleton.thigh, skeleton.shin, 1)
  return thigh, shin, tilt - thigh - shin
end

return skeleton
