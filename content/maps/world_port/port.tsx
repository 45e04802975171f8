<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="port" tilewidth="1024" tileheight="480" tilecount="20" columns="0">
 <tile id="0"><image source="../props/solid.png" width="32" height="32"/></tile>
 <tile id="1"><image source="tile/1 copy.png" width="512" height="160"/></tile>
 <tile id="2"><image source="tile/2 copy.png" width="1024" height="256"/></tile>
 <tile id="3"><image source="tile/3 copy.png" width="512" height="96"/></tile>
 <tile id="4"><image source="tile/4 copy.png" width="512" height="64"/></tile>
 <tile id="5"><image source="props/warehouse.png" width="416" height="352"/></tile>
 <tile id="6"><image source="props/containers.png" width="448" height="224"/></tile>
 <tile id="7"><image source="props/crane.png" width="416" height="480"/></tile>
 <tile id="8"><image source="props/trawler.png" width="448" height="384"/></tile>
 <tile id="9"><image source="props/fish_stall.png" width="288" height="256"/></tile>
 <tile id="10"><image source="props/cargo.png" width="224" height="192"/></tile>
 <tile id="11"><image source="props/barrels.png" width="160" height="96"/></tile>
 <tile id="12"><image source="props/anchor.png" width="128" height="160"/></tile>
 <tile id="13"><image source="props/gull.png" width="96" height="128"/></tile>
 <tile id="14"><image source="props/buoy_post.png" width="96" height="160"/></tile>
 <tile id="15"><image source="../props/lamp.png" width="96" height="288"/></tile>
 <tile id="16"><image source="../props/bench.png" width="192" height="96"/></tile>
 <tile id="17"><image source="../props/lamplight.png" width="288" height="352"/></tile>
 <tile id="18"><image source="tile/quay.png" width="512" height="160"/></tile>
 <tile id="19"><image source="tile/painted.png" width="512" height="160"/></tile>
</tileset>
