-- Variety without chance: the same seed always deals the same numbers and cards.
return function(seed)
  local state = seed * 7919 + 104729
  local dealer = {}

  function dealer.between(low, high)
    state = (state * 1103515245 + 12345) % 2147483648
    return low + (high - low) * (state // 256) / 8388608
  end

  function dealer.toss()
    return dealer.between(0, 1) < 0.5
  end

  --- A function that deals all of `cards` before it repeats any, and avoids dealing one twice running.
  function dealer.deck(cards)
    local left, last = {}, nil
    return function()
      if #left == 0 then left = { table.unpack(cards) } end
      local index = math.floor(dealer.between(1, #left + 1))
      for _ = 1, #left do
        if left[index] ~= last then break end
        index = index % #left + 1
      end
      last = table.remove(left, index)
      return last
    end
  end

  return dealer
end
