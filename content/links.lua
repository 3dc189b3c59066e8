-- Every address on the web that the game knows.
return {
  -- Asked in turn at launch, until one answers: the first over plain http, the others over https.
  connection_check = {
    "http://example.com/", "https://example.org/", "https://example.net/", "https://www.iana.org/",
    "https://www.debian.org/",
  },
  -- The game's own page, which whoever publishes the game sets (see the README). Following it unlocks the second hero;
  -- while it is empty, the button gives that hero without opening anything. Only an http or https link is opened.
  home_page = "",
}
